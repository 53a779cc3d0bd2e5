#pragma once

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

// Compares what every page of the window shows with the core's analysis of
// the texts in its inputs, so that a test driving the window never needs a
// copy of a page's logic to know what to expect.
class TPageChecks {
public:
    explicit TPageChecks(QWidget& window);

    // Whether every control the checks read was found.
    std::optional<std::string> MissingControl() const;

    // The user typed into an output that may be typed into: what stands there
    // is the user's until the page recomputes its outputs.
    void TypedInto(const QLineEdit* output);

    // The first page that disagrees with its analysis after an event, if any.
    // `edited` is the input the event's keystrokes went to, or none.
    std::optional<std::string> Fault(const QLineEdit* edited);

private:
    QLineEdit* Edit(const QWidget* page, const char* name) const;

    std::optional<std::string> ColourFault() const;
    std::optional<std::string> IPv4AnalyzerFault();
    std::optional<std::string> SubnetsFault() const;
    std::optional<std::string> ConverterFault() const;
    std::optional<std::string> IPv6AnalyzerFault() const;
    std::optional<std::string> BandwidthFault() const;
    std::optional<std::string> SignalPowerFault(const QLineEdit* userEdited) const;

    QWidget& FWindow;
    QWidget* FIPv4Analyzer = nullptr;
    QWidget* FSubnets = nullptr;
    QWidget* FConverter = nullptr;
    QWidget* FIPv6Analyzer = nullptr;
    QWidget* FBandwidth = nullptr;
    std::vector<QLineEdit*> FInputs;
    // Every input's text after the last check.
    QHash<const QLineEdit*, QString> FTexts;
    // The inputs whose change event has run, so their colour tells their validity.
    QSet<const QLineEdit*> FColoured;
    QStringList FIPv4AnalyzerInputs;
    QSet<const QLineEdit*> FTypedOver;
};
