#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

// Files for the catalogue tests, written into a temporary folder.
namespace testfiles {

// A fresh folder under the system's temporary folder, removed with all it
// holds when the object goes (a death test's child must call Remove itself,
// as it leaves by exit).
class TTemporaryFolder {
public:
    TTemporaryFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "kavlo-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            FPath = pattern;
    }
    TTemporaryFolder(const TTemporaryFolder&) = delete;
    TTemporaryFolder& operator=(const TTemporaryFolder&) = delete;
    ~TTemporaryFolder() { Remove(); }

    bool IsValid() const { return !FPath.empty(); }
    const std::string& Path() const { return FPath; }
    std::string FilePath(std::string_view relative) const { return FPath + '/' + std::string(relative); }

    void Remove()
    {
        std::error_code ignored;
        if (!FPath.empty())
            std::filesystem::remove_all(FPath, ignored);
    }

private:
    std::string FPath;
};

inline bool WriteFile(const std::string& path, std::string_view bytes)
{
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ignored);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    return file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && file.flush();
}

inline std::string CatalogueHeader(std::string_view charset = "UTF-8")
{
    return "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=" + std::string(charset) + "\\n\"\n\n";
}

inline std::string CatalogueEntry(std::string_view context, std::string_view original, std::string_view translation)
{
    return "msgctxt \"" + std::string(context) + "\"\nmsgid \"" + std::string(original) + "\"\nmsgstr \""
           + std::string(translation) + "\"\n";
}

inline std::string MinimalCatalogue(std::string_view context, std::string_view original, std::string_view translation)
{
    return CatalogueHeader() + CatalogueEntry(context, original, translation);
}

} // namespace testfiles
