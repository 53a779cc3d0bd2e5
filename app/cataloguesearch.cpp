#include "app/cataloguesearch.h"

#include "app/pocatalogue.h"
#include "core/languagecode.h"

#include <QDir>

namespace {

// The catalogues are named after the executable, whatever it was renamed to.
const QString kProgramName = QStringLiteral("kavlo");

} // namespace

QStringList CatalogueCandidates(const QStringList& folders, std::string_view code)
{
    const kavlo::TLanguageCode checked = kavlo::CheckLanguageCode(code);
    if (checked.kind != kavlo::lkLanguage)
        return {};
    QStringList codes{QString::fromLatin1(checked.code.data(), qsizetype(checked.code.size()))};
    if (const std::string_view language = kavlo::LanguageOf(checked.code); language != checked.code)
        codes << QString::fromLatin1(language.data(), qsizetype(language.size()));

    QStringList searched;
    QStringList candidates;
    for (const QString& folder : folders) {
        if (folder.isEmpty() || QDir::isRelativePath(folder) || searched.contains(QDir::cleanPath(folder)))
            continue;
        searched << QDir::cleanPath(folder);
        const QDir root(folder);
        for (const QString& c : codes) {
            const QString named = kProgramName + '.' + c + ".po";
            const QString plain = kProgramName + ".po";
            candidates << root.filePath(c + '/' + plain) << root.filePath(named)
                       << root.filePath("languages/" + c + '/' + plain) << root.filePath("languages/" + named)
                       << root.filePath("locale/" + c + "/LC_MESSAGES/" + plain);
        }
    }
    return candidates;
}

std::optional<kavlo::TranslationTable> FindCatalogue(const QStringList& folders, std::string_view code)
{
    for (const QString& candidate : CatalogueCandidates(folders, code)) {
        std::optional<kavlo::TranslationTable> table = ReadPoCatalogue(candidate);
        if (table && !table->empty())
            return table;
    }
    return std::nullopt;
}
