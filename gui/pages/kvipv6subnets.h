#pragma once

#include <QWidget>

#include <memory>

class QTreeWidgetItem;

namespace Ui {
class TfkvIPv6Subnets;
}

// IPv6 / Subnets: the subnets of one length inside a prefix, counted
// exactly, the first ones listed; a row's network goes to the analyzer.
class TfkvIPv6Subnets : public QWidget {
    Q_OBJECT

public:
    explicit TfkvIPv6Subnets(QWidget* parent = nullptr);
    ~TfkvIPv6Subnets() override;

    // Change of either input; Sender is the input, or null at creation.
    void edIPrefixChange(QObject* Sender);

signals:
    // A listed subnet asked for in the analyzer (double-click or Enter on its row).
    void OnAnalyzeSubnet(const QString& address, int prefixLength);

private:
    void lvOSubnetsActivate(QTreeWidgetItem* Item);

    std::unique_ptr<Ui::TfkvIPv6Subnets> ui;
};
