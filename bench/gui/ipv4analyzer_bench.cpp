// The analyzer's worst keystroke against the bare cost of showing its texts.
#include "bench/ratio.h"
#include "gui/pages/kvipv4analyzer.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace {

// The controls a prefix-length edit changes: the prefix, the mask written
// from it, the eight outputs and the four the command line answers too
// (CIDR, wildcard, addresses, reverse zone), and the result line.
const char* const kWrittenEdits[] = {"edCIDR", "edMask", "edOIP", "edOMask", "edONetwork", "edOBroadcast", "edOHosts",
    "edOSubnets", "edOHostMin", "edOHostMax", "edOCIDR", "edOWildcard", "edOAddresses", "edOReverseZone"};

struct PageTexts {
    std::vector<QString> edits;
    QString resultLine;
};

PageTexts ReadTexts(TfkvIPv4Analyzer& page)
{
    PageTexts texts;
    for (const char* name : kWrittenEdits)
        texts.edits.push_back(page.findChild<QLineEdit*>(name)->text());
    texts.resultLine = page.findChild<QLabel*>("edOPrivate")->text();
    return texts;
}

// Alternates the prefix length between 24 and 16 under the binary notation,
// the longest texts: every keystroke rewrites the mask and all outputs.
void BM_AnalyzerPrefixKeystroke(benchmark::State& state)
{
    TfkvIPv4Analyzer page;
    page.show();
    page.findChild<QRadioButton*>("rbBIN")->click();
    page.findChild<QLineEdit*>("edIP")->setText(QStringLiteral("192.168.1.10"));
    QLineEdit* prefix = page.findChild<QLineEdit*>("edCIDR");
    const std::array<QString, 2> prefixes = {QStringLiteral("24"), QStringLiteral("16")};
    std::array<PageTexts, 2> texts;
    for (int i = 0; i < 2; ++i) {
        prefix->setText(prefixes[i]);
        texts[i] = ReadTexts(page);
    }

    QWidget bare;
    auto* layout = new QVBoxLayout(&bare);
    std::vector<QLineEdit*> bareEdits;
    for (std::size_t i = 0; i < std::size(kWrittenEdits); ++i) {
        bareEdits.push_back(new QLineEdit(&bare));
        layout->addWidget(bareEdits.back());
    }
    auto* bareLabel = new QLabel(&bare);
    bareLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(bareLabel);
    bare.show();
    QApplication::processEvents();

    int ours = 1; // the page shows the second state now; the first keystroke goes back to 24
    int baseline = 0;
    CompareWithBaseline(
        state, 1.5, [&] { prefix->setText(prefixes[ours ^= 1]); },
        [&] {
            const PageTexts& shown = texts[baseline ^= 1];
            for (std::size_t i = 0; i < bareEdits.size(); ++i)
                bareEdits[i]->setText(shown.edits[i]);
            bareLabel->setText(shown.resultLine);
        });
    if (ReadTexts(page).edits != texts[ours].edits)
        state.SkipWithError("the page did not show the expected texts");
}

} // namespace

BENCHMARK(BM_AnalyzerPrefixKeystroke)->UseManualTime();
