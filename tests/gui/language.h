#pragma once

#include "gui/app/translation.h"
#include "tests/gui/catalogue_files.h"

#include <QTemporaryDir>

#include <cstring>

// The shipped catalogue of a language installed for one test, as the
// program loads it at start; English, or none, installs nothing. The
// default texts come back afterwards.
class TLanguage {
public:
    explicit TLanguage(const char* language)
        : FEnvironment(nullptr)
    {
        if (!language || std::strcmp(language, "en") == 0)
            return;
        WriteFile(FFolder.filePath(QStringLiteral("languages/kavlo.%1.po").arg(language)), ShippedGermanCatalogue());
        const char* arguments[] = {"kavlo", "--lang", language};
        LoadTranslation(3, arguments, {FFolder.path()}, "C");
    }
    TLanguage(const TLanguage&) = delete;
    TLanguage& operator=(const TLanguage&) = delete;

private:
    QTemporaryDir FFolder;
    LanguageEnvironment FEnvironment;
};
