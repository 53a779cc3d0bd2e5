#pragma once

#include "core/i18n/cataloguesearch.h"
#include "gui/kit/validitycolour.h"
#include "tests/gui/typing.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

#include <ostream>

// Texts in failure messages, rather than their bytes.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

inline const QString kInvalidInput = "< invalid input >";

// A six-decimal output rounded to the digits of a check value.
inline QString Rounded(const QString& shown, int decimals)
{
    bool isNumber = false;
    const double value = shown.toDouble(&isNumber);
    return isNumber ? QString::number(value, 'f', decimals) : shown;
}

// A fresh link-tool page under English regional settings, so the "." of the
// tables holds whatever the machine's settings are.
template <typename Page>
class LinkToolPage : public testing::Test {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void TearDown() override
    {
        QLocale::setDefault(FSavedLocale);
        kavlo::InstallTranslations({});
    }

    QLineEdit* Edit(QWidget& page, const char* name)
    {
        auto* edit = page.findChild<QLineEdit*>(name);
        EXPECT_NE(edit, nullptr) << name;
        return edit;
    }
    QLineEdit* Edit(const char* name) { return Edit(*FPage, name); }

    void Type(const char* name, const QString& text) { Retype(Edit(name), text); }
    QString Text(const char* name) { return Edit(name)->text(); }
    bool IsRed(const QWidget* input)
    {
        const QPalette palette = input->palette();
        return palette.color(QPalette::Text) == InvalidTextColour(palette.color(QPalette::Base));
    }
    bool IsRed(const char* name) { return IsRed(Edit(name)); }
    QString Caption(QWidget& page, const char* label) { return page.findChild<QLabel*>(label)->text(); }

    // The page made again with the shipped German catalogue installed.
    Page& GermanPage()
    {
        const auto german = kavlo::FindCatalogue({KAVLO_SOURCE_DIR "/translations"}, "de");
        EXPECT_TRUE(german);
        kavlo::InstallTranslations(german.value_or(kavlo::TranslationTable{}));
        FPage = std::make_unique<Page>();
        return *FPage;
    }

    QLocale FSavedLocale;
    std::unique_ptr<Page> FPage = std::make_unique<Page>();
};
