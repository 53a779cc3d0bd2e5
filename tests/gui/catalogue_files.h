/*
 * Reads the shipped German catalogue, writes small ones for tests to search, and guards the LANG
 * variable while a test changes it.
 */
#pragma once

#include "core/i18n/messages.h"
#include "tests/core/catalogue_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <optional>

// Files for the catalogue tests, written into a temporary folder.

inline QByteArray ShippedGermanCatalogue()
{
    QFile file(QStringLiteral(KAVLO_SOURCE_DIR "/translations/kavlo.de.po"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Creates the folders above the file first; a folder that can't be made shows as a failed open. A
// short write counts as failure too.
inline bool WriteFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

inline QByteArray MinimalCatalogue(const char* context, const char* original, const char* translation)
{
    return QByteArray::fromStdString(testfiles::MinimalCatalogue(context, original, translation));
}

// Sets LANG for one test and puts it and the default texts back afterwards.
class LanguageEnvironment {
public:
    // A null pointer means no LANG at all. The old value is saved before the body changes it.
    explicit LanguageEnvironment(const char* lang)
        : FHadLang(qEnvironmentVariableIsSet("LANG"))
        , FSavedLang(qgetenv("LANG"))
    {
        if (lang)
            qputenv("LANG", lang);
        else
            qunsetenv("LANG");
    }
    LanguageEnvironment(const LanguageEnvironment&) = delete;
    LanguageEnvironment& operator=(const LanguageEnvironment&) = delete;
    ~LanguageEnvironment()
    {
        if (FHadLang)
            qputenv("LANG", FSavedLang);
        else
            qunsetenv("LANG");
        kavlo::InstallTranslations({});
    }

private:
    // Tells an unset LANG from an empty one, which qgetenv returns alike.
    bool FHadLang;
    QByteArray FSavedLang;
};
