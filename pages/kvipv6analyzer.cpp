#include "pages/kvipv6analyzer.h"

#include "app/captions.h"
#include "app/kvlang.h"
#include "core/kvstruct.h"
#include "ui_kvipv6analyzer.h"

#include <initializer_list>
#include <string>
#include <string_view>

using namespace kavlo;

namespace {

// Indexed by validity: pure red for invalid, black for valid.
constexpr QRgb kValidityColours[] = {qRgb(255, 0, 0), qRgb(0, 0, 0)};

QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string ToUtf8(const QLineEdit* edit)
{
    return edit->text().toUtf8().toStdString();
}

// The integer reader answers -1 for text that is no number; read as unsigned
// it is as far out of range as 129.
constexpr bool IsPrefixLength(std::int32_t value)
{
    return static_cast<std::uint32_t>(value) < 129;
}

void SetValidityColour(QLineEdit* edit, bool valid)
{
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, QColor::fromRgb(kValidityColours[valid]));
    edit->setPalette(palette);
}

// Nothing thrown by a handler may cross the signal that called it.
template <typename Handler>
void Guarded(Handler handler) noexcept
{
    try {
        handler();
    } catch (...) {
    }
}

} // namespace

TfkvIPv6Analyzer::TfkvIPv6Analyzer(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv6Analyzer>())
{
    ui->setupUi(this);
    TranslateCaptions(this);

    FDesignSize = size();
    for (QWidget* control : std::initializer_list<QWidget*>{ui->edIP, ui->edMask, ui->edOBlockType, ui->edONetworkStart, ui->edONetworkEnd})
        FAnchoredControls.push_back({control, control->geometry(), true, false});
    FAnchoredControls.push_back({ui->RadioGroup1, ui->RadioGroup1->geometry(), true, true});

    ui->RadioGroup1Items->setId(ui->rbExpanded, ntExpanded);
    ui->RadioGroup1Items->setId(ui->rbAlternative, ntAlternative);
    ui->RadioGroup1Items->setId(ui->rbCompressed, ntCompressed);

    for (QLineEdit* input : {ui->edIP, ui->edMask})
        connect(input, &QLineEdit::textChanged, this, [this, input] { Guarded([&] { edIPChange(input); }); });
    connect(ui->RadioGroup1Items, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        if (checked)
            Guarded([&] { edIPChange(ui->RadioGroup1); });
    });

    ui->edIP->setText(QStringLiteral("::1"));
    ui->edMask->setText(QStringLiteral("128"));
}

TfkvIPv6Analyzer::~TfkvIPv6Analyzer() = default;

void TfkvIPv6Analyzer::edIPChange(QObject* Sender)
{
    const std::string address = ToUtf8(ui->edIP);
    const std::string mask = ToUtf8(ui->edMask);
    const bool addressValid = IsIPv6Text(address);
    const bool maskValid = IsPrefixLength(TextToIntDef(mask, -1));

    if (Sender == ui->edIP)
        SetValidityColour(ui->edIP, addressValid);
    else if (Sender == ui->edMask)
        SetValidityColour(ui->edMask, maskValid);

    // Results only from inputs that both hold valid text now, whichever control
    // raised the event: the colour above judges the edited input alone.
    if (!addressValid || !maskValid) {
        const QString invalid = ToQString(Text(kvlang::rs_invalid_input));
        ui->edOBlockType->clear();
        ui->edONetworkStart->setText(invalid);
        ui->edONetworkEnd->setText(invalid);
        return;
    }
    const TIPv6Address value = TextToIPv6(address);
    const auto prefixLength = static_cast<std::uint8_t>(TextToIntDef(mask, 0));
    ui->edOBlockType->setText(ToQString(IPv6BlockTypeName(IPv6BlockType(value, prefixLength))));
    ui->edONetworkStart->setText(FormatIPv6(IPv6NetworkStart(value, prefixLength)));
    ui->edONetworkEnd->setText(FormatIPv6(IPv6NetworkEnd(value, prefixLength)));
}

QString TfkvIPv6Analyzer::FormatIPv6(const TIPv6Address& address) const
{
    switch (ui->RadioGroup1Items->checkedId()) {
    case ntExpanded:
        return ToQString(IPv6ToExpandedText(address));
    case ntAlternative:
        return ToQString(IPv6ToAlternativeText(address));
    case ntCompressed:
        return ToQString(IPv6ToCompressedText(address));
    default:
        return {};
    }
}

void TfkvIPv6Analyzer::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const QSize growth = size() - FDesignSize;
    for (const TAnchoredControl& anchored : FAnchoredControls) {
        QRect geometry = anchored.designGeometry;
        if (anchored.stretchesRight)
            geometry.setWidth(geometry.width() + growth.width());
        if (anchored.followsBottom)
            geometry.translate(0, growth.height());
        anchored.control->setGeometry(geometry);
    }
}
