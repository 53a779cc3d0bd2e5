#include "app/translation.h"

#include "app/cataloguesearch.h"
#include "core/languagecode.h"

#include <QCoreApplication>
#include <QLocale>

bool LoadTranslation(int argc, const char* const* argv, const QString& executableDir, const QString& installedDataDir,
                     std::string_view systemLanguage)
{
    const QByteArray environment = qgetenv("LANG");
    const kavlo::TLanguageCode language = kavlo::ChooseLanguage(
        kavlo::LanguageArgument(argc, argv), std::string_view(environment.constData(), size_t(environment.size())),
        systemLanguage);
    std::optional<kavlo::TranslationTable> table;
    if (language.kind == kavlo::lkLanguage)
        table = FindCatalogue(executableDir, installedDataDir, language.code);
    const bool found = table.has_value();
    kavlo::InstallTranslations(found ? std::move(*table) : kavlo::TranslationTable{});
    return found;
}

void LoadStartupTranslation(int argc, char** argv)
{
    const QByteArray systemLanguage = QLocale::system().name().toUtf8();
    LoadTranslation(argc, argv, QCoreApplication::applicationDirPath(), QStringLiteral(KAVLO_INSTALLED_DATA_DIR),
                    std::string_view(systemLanguage.constData(), size_t(systemLanguage.size())));
}
