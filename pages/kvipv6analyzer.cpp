#include "pages/kvipv6analyzer.h"

#include "app/captions.h"
#include "ui_kvipv6analyzer.h"

TfkvIPv6Analyzer::TfkvIPv6Analyzer(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv6Analyzer>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
}

TfkvIPv6Analyzer::~TfkvIPv6Analyzer() = default;
