/*
 * Holds the shipped German catalogue against the English texts the program uses now. One test
 * walks the captions of the main window and its pages, the other the lists of messages kept in
 * code; both look each key up in the same map and compare the msgid stored there. The German
 * wording itself is not compared.
 */
#include "core/catv/rolloffs.h"
#include "core/i18n/cataloguefile.h"
#include "core/i18n/kvlang.h"
#include "core/i18n/pocatalogue.h"
#include "core/net/ipv4blocks.h"
#include "core/net/ipv6blocks.h"
#include "gui/app/kvmain.h"
#include "gui/kit/captions.h"
#include "gui/kit/plottexts.h"
#include "gui/pages/addressplantexts.h"
#include "gui/pages/linkplottexts.h"
#include "gui/pages/qualitytexts.h"

#include <gtest/gtest.h>

#include <map>
#include <span>
#include <vector>

namespace {

// The shipped German catalogue by msgctxt, with the English text it translates.
std::map<std::string, std::string> GermanOriginals()
{
    std::map<std::string, std::string> originals;
    // A catalogue that can't be read or parsed leaves the map empty, which both tests stop at
    // before comparing anything. If a context occurs twice, emplace keeps the first.
    const auto bytes = kavlo::ReadCatalogueFile(KAVLO_SOURCE_DIR "/translations", "kavlo.de.po");
    if (const auto entries = bytes ? kavlo::ParsePoCatalogue(*bytes) : std::nullopt)
        for (const kavlo::TPoEntry& entry : *entries)
            originals.emplace(entry.context, entry.original);
    return originals;
}

void ExpectTranslated(
    const std::map<std::string, std::string>& german, const std::string& key, std::string_view english)
{
    // Neither failure ends the test, so one run reports each missing or outdated entry.
    const auto found = german.find(key);
    if (found == german.end())
        ADD_FAILURE() << "translations/kavlo.de.po has no entry for " << key << " (\"" << english << "\")";
    else
        EXPECT_EQ(found->second, english) << "msgid of " << key << " is not the current English text";
}

// Labels whose text the pages compute: they show results, not captions; and
// the roll-offs offered, numbers written under the regional settings.
bool IsResultLabel(const std::string& key)
{
    return key == "tfkvipv4analyzer.edoprivate.caption" || key == "tfkvipv6analyzer.edoblocktype.caption"
           || key == "tfkvcatvbandwidth.lbrolloffuse.caption" || key.starts_with("tfkvcatvbandwidth.edrolloff.item");
}

// The standards the roll-offs offered belong to.
const std::vector<kavlo::Message> kRollOffUses = [] {
    // The texts are a field inside each roll-off, while the span used below needs messages lying
    // side by side, hence the copy.
    std::vector<kavlo::Message> uses;
    for (const kavlo::TRollOff& common : kavlo::kCommonRollOffs)
        uses.push_back(common.use);
    return uses;
}();

} // namespace

TEST(GermanCatalogue, TranslatesEveryCaptionOfTheWindowAndItsPages)
{
    const auto german = GermanOriginals();
    ASSERT_FALSE(german.empty());
    // The captions must be in English when the window is built, or they would not match the
    // msgids.
    kavlo::InstallTranslations({});
    TfkvMain window;
    // The window and each page in it are walked separately, as a page's keys start with its own
    // class name.
    QList<QWidget*> designs{&window};
    for (QWidget* widget : window.findChildren<QWidget*>())
        if (QByteArray(widget->metaObject()->className()).startsWith("Tfkv"))
            designs << widget;
    for (QWidget* design : designs)
        ForEachCaption(design, [&german](const std::string& key, const QString& text) -> std::optional<QString> {
            if (!IsResultLabel(key))
                ExpectTranslated(german, key, text.toStdString());
            // No replacement text is given: the walk serves only to read the captions.
            return std::nullopt;
        });
}

TEST(GermanCatalogue, TranslatesEveryMessage)
{
    const auto german = GermanOriginals();
    ASSERT_FALSE(german.empty());
    using Messages = std::span<const kavlo::Message>;
    // Spans let lists of different lengths share one loop. A new list of messages is checked only
    // once it is added here.
    for (const Messages messages : {Messages(kvlang::kAll), Messages(kavlo::kvstruct::kAllIPv4BlockNames),
             Messages(kavlo::kvstruct::kAllIPv6BlockNames), Messages(kvaddressplan::kAll), Messages(kvplot::kAll),
             Messages(kRollOffUses), Messages(kvlinkplot::kAll), Messages(kvcatvquality::kAll)})
        for (const kavlo::Message& message : messages)
            ExpectTranslated(german, std::string(message.id), message.defaultText);
}
