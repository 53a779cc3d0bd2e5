#include "pages/kvipv4analyzer.h"

#include "app/captions.h"
#include "ui_kvipv4analyzer.h"

TfkvIPv4Analyzer::TfkvIPv4Analyzer(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvIPv4Analyzer>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
}

TfkvIPv4Analyzer::~TfkvIPv4Analyzer() = default;
