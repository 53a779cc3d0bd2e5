#include "pages/kvcatvbandwidth.h"

#include "app/captions.h"
#include "ui_kvcatvbandwidth.h"

TfkvCATVBandwidth::TfkvCATVBandwidth(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::TfkvCATVBandwidth>())
{
    ui->setupUi(this);
    TranslateCaptions(this);
}

TfkvCATVBandwidth::~TfkvCATVBandwidth() = default;
