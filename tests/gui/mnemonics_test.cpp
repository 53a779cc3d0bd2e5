#include "core/i18n/cataloguesearch.h"
#include "core/i18n/messages.h"
#include "gui/app/kvmain.h"
#include "tests/gui/mnemonics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <map>

namespace {

// A control that carries a mnemonic, and where Alt and its letter lead.
struct TMnemonic {
    QWidget* control;
    QChar letter;
};

// The English texts, or the shipped German catalogue.
struct TLanguage {
    const char* name;
    bool german;
};

const TLanguage kLanguages[] = {{"English", false}, {"German", true}};

class Mnemonics : public ::testing::TestWithParam<TLanguage> {
protected:
    Mnemonics()
    {
        kavlo::TranslationTable table;
        if (GetParam().german) {
            const auto catalogue = kavlo::FindCatalogue({KAVLO_SOURCE_DIR "/translations"}, "de");
            EXPECT_TRUE(catalogue.has_value());
            table = catalogue.value_or(kavlo::TranslationTable{});
        }
        kavlo::InstallTranslations(std::move(table));
        window = std::make_unique<TfkvMain>();
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    ~Mnemonics() override
    {
        window.reset();
        kavlo::InstallTranslations({});
    }

    // Each sheet that shows one calculator, by the name of its sheet.
    std::map<QString, QWidget*> Sheets() const
    {
        std::map<QString, QWidget*> sheets;
        for (const char* name : {"tsIPv4Analyze", "tsIPv4Subnets", "tsIPv4toIPv6", "tsIPv4Plan", "tsIPv6Analyze",
                 "tsIPv6Subnets", "tsIPv6Plan", "tsCATVBandwidth", "TabSheet2", "tsCATVCable", "tsCATVNoise",
                 "tsCATVLoad", "tsCATVQuality"})
            sheets[QString::fromLatin1(name)] = window->findChild<QWidget*>(name);
        return sheets;
    }

    // Brings `sheet` to the front through every tab control above it.
    static void Show(QWidget* sheet)
    {
        for (QWidget* child = sheet; child; child = child->parentWidget())
            if (auto* tabs =
                    qobject_cast<QTabWidget*>(child->parentWidget() ? child->parentWidget()->parentWidget() : nullptr))
                tabs->setCurrentWidget(child);
    }

    static std::vector<TMnemonic> MnemonicsOn(QWidget* sheet)
    {
        std::vector<TMnemonic> found;
        for (QWidget* control : sheet->findChildren<QWidget*>()) {
            QString caption;
            if (auto* label = qobject_cast<QLabel*>(control))
                caption = label->text();
            else if (auto* button = qobject_cast<QAbstractButton*>(control))
                caption = button->text();
            if (const QChar letter = MnemonicOf(caption); !letter.isNull())
                found.push_back({control, letter});
        }
        return found;
    }

    // The tab rows over a sheet: the outer one and the one of its own tab
    // control, whose letters work beside the sheet's own.
    std::vector<QTabBar*> TabRowsOver(QWidget* sheet) const
    {
        std::vector<QTabBar*> rows{window->findChild<QTabWidget*>("PageControl1")->tabBar()};
        for (QWidget* child = sheet; child; child = child->parentWidget())
            if (auto* tabs = qobject_cast<QTabWidget*>(child); tabs && tabs->objectName() != "PageControl1")
                rows.push_back(tabs->tabBar());
        return rows;
    }

    std::unique_ptr<TfkvMain> window;
};

TEST_P(Mnemonics, EveryTabHasOneAndItBringsItsSheetToTheFront)
{
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        for (int i = 0; i < tabs->count(); ++i) {
            SCOPED_TRACE(tabs->tabText(i).toStdString());
            const QChar letter = MnemonicOf(tabs->tabText(i));
            ASSERT_FALSE(letter.isNull());
            // The outer tab first, when the tab is an inner one.
            if (auto* outer = qobject_cast<QTabWidget*>(tabs->parentWidget()->parentWidget()->parentWidget()))
                outer->setCurrentWidget(tabs->parentWidget());
            tabs->setCurrentIndex(i == 0 ? tabs->count() - 1 : 0);
            QTest::keyClick(window.get(), letter.toLatin1(), Qt::AltModifier);
            EXPECT_EQ(tabs->currentIndex(), i);
        }
    }
}

TEST_P(Mnemonics, NoTwoClashOnASheetAndEachLabelLeadsToItsField)
{
    for (const auto& [name, sheet] : Sheets()) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_NE(sheet, nullptr);
        const std::vector<TMnemonic> mnemonics = MnemonicsOn(sheet);
        EXPECT_FALSE(mnemonics.empty());
        std::map<QChar, QString> owners;
        for (const QTabBar* row : TabRowsOver(sheet))
            for (int i = 0; i < row->count(); ++i)
                if (const QChar letter = MnemonicOf(row->tabText(i)); !letter.isNull()) {
                    const auto [clash, fresh] = owners.emplace(letter, QStringLiteral("tab ") + row->tabText(i));
                    EXPECT_TRUE(fresh) << "Alt+" << QString(letter).toStdString() << " on "
                                       << clash->second.toStdString() << " and tab " << row->tabText(i).toStdString();
                }
        for (const TMnemonic& mnemonic : mnemonics) {
            const QString owner = mnemonic.control->objectName();
            const auto [clash, fresh] = owners.emplace(mnemonic.letter, owner);
            EXPECT_TRUE(fresh) << "Alt+" << QString(mnemonic.letter).toStdString() << " on "
                               << clash->second.toStdString() << " and " << owner.toStdString();
            if (auto* label = qobject_cast<QLabel*>(mnemonic.control)) {
                ASSERT_NE(label->buddy(), nullptr) << owner.toStdString() << " has a mnemonic but no buddy";
                EXPECT_TRUE(sheet->isAncestorOf(label->buddy())) << owner.toStdString();
            }
        }
    }
}

TEST_P(Mnemonics, AltAndTheLetterReachTheField)
{
    for (const auto& [name, sheet] : Sheets()) {
        SCOPED_TRACE(name.toStdString());
        Show(sheet);
        ASSERT_TRUE(sheet->isVisible());
        for (const TMnemonic& mnemonic : MnemonicsOn(sheet)) {
            SCOPED_TRACE(mnemonic.control->objectName().toStdString());
            // From the tab row, away from every field.
            window->findChild<QTabWidget*>("PageControl1")->tabBar()->setFocus();
            QTest::keyClick(window.get(), mnemonic.letter.toLatin1(), Qt::AltModifier);
            if (auto* label = qobject_cast<QLabel*>(mnemonic.control)) {
                EXPECT_EQ(QApplication::focusWidget(), label->buddy());
            } else {
                auto* button = qobject_cast<QAbstractButton*>(mnemonic.control);
                EXPECT_EQ(QApplication::focusWidget(), button);
                // The click a mnemonic starts is animated.
                EXPECT_TRUE(QTest::qWaitFor([button] { return button->isChecked(); }, 1000));
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, Mnemonics, ::testing::ValuesIn(kLanguages),
    [](const ::testing::TestParamInfo<TLanguage>& info) { return std::string(info.param.name); });

} // namespace
