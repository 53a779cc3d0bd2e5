/*
 * Settles on a language from the command line, LANG and the system locale, and hands its code to
 * the catalogue loader with an ordered list of folders. LoadStartupTranslation supplies the real
 * folders and locale; LoadTranslation does the choosing and installing.
 */
#include "gui/app/translation.h"

#include "core/i18n/cataloguesearch.h"
#include "core/i18n/languagecode.h"
#include "core/i18n/messages.h"
#include "gui/kit/utf8text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>

bool LoadTranslation(int argc, const char* const* argv, const QStringList& folders, std::string_view systemLanguage)
{
    // The view passed to ChooseLanguage points into this array, so the array has to be a named
    // local.
    const QByteArray environment = qgetenv("LANG");
    const kavlo::TLanguageCode language = kavlo::ChooseLanguage(kavlo::LanguageArgument(argc, argv),
        std::string_view(environment.constData(), size_t(environment.size())), systemLanguage);
    if (language.kind != kavlo::lkLanguage) {
        kavlo::InstallTranslations({});
        return false;
    }
    std::vector<std::string> folderNames;
    for (const QString& folder : folders)
        folderNames.push_back(QFile::encodeName(folder).toStdString());
    return kavlo::LoadCatalogue(language.code, folderNames);
}

void LoadStartupTranslation(int argc, char** argv)
{
    const std::string systemLanguage = ToUtf8(QLocale::system().name());
    // applicationDirPath() needs the application object, so that must exist by now.
    const QString executableDir = QCoreApplication::applicationDirPath();
    // An installed tree that was moved (staged, or unpacked from its package)
    // keeps its data beside the program, not under the configured prefix.
    const QString relocatedDataDir = QDir::cleanPath(executableDir + QStringLiteral("/" KAVLO_DATA_DIR_FROM_BINDIR));
    LoadTranslation(
        argc, argv, {executableDir, relocatedDataDir, QStringLiteral(KAVLO_INSTALLED_DATA_DIR)}, systemLanguage);
}
