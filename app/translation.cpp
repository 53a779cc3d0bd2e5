#include "app/translation.h"

#include "app/cataloguesearch.h"
#include "core/languagecode.h"
#include "pagekit/utf8text.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

bool LoadTranslation(int argc, const char* const* argv, const QStringList& folders, std::string_view systemLanguage)
{
    const QByteArray environment = qgetenv("LANG");
    const kavlo::TLanguageCode language = kavlo::ChooseLanguage(kavlo::LanguageArgument(argc, argv),
        std::string_view(environment.constData(), size_t(environment.size())), systemLanguage);
    std::optional<kavlo::TranslationTable> table;
    if (language.kind == kavlo::lkLanguage)
        table = FindCatalogue(folders, language.code);
    const bool found = table.has_value();
    kavlo::InstallTranslations(found ? std::move(*table) : kavlo::TranslationTable{});
    return found;
}

void LoadStartupTranslation(int argc, char** argv)
{
    const std::string systemLanguage = ToUtf8(QLocale::system().name());
    const QString executableDir = QCoreApplication::applicationDirPath();
    // An installed tree that was moved (staged, or unpacked from its package)
    // keeps its data beside the program, not under the configured prefix.
    const QString relocatedDataDir = QDir::cleanPath(executableDir + QStringLiteral("/" KAVLO_DATA_DIR_FROM_BINDIR));
    LoadTranslation(
        argc, argv, {executableDir, relocatedDataDir, QStringLiteral(KAVLO_INSTALLED_DATA_DIR)}, systemLanguage);
}
