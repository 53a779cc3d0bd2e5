#include "core/i18n/cataloguefile.h"

#include "core/i18n/filedescriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kavlo {
namespace {

bool IsPlainPart(std::string_view part)
{
    return !part.empty() && part != "." && part != "..";
}

// The file's folder, opened part by part; the last part is left in `name`.
TFileDescriptor OpenParentFolder(std::string_view folder, std::string_view relativePath, std::string& name)
{
    if (folder.empty() || folder.front() != '/')
        return TFileDescriptor(-1); // never relative to the working folder
    // The listed folder itself is the program's choice and may be reached
    // through a link; everything below it is the catalogue's and may not.
    TFileDescriptor current(::open(std::string(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    for (;;) {
        const std::size_t slash = relativePath.find('/');
        const std::string_view part = relativePath.substr(0, slash);
        if (!IsPlainPart(part) || current.get() < 0)
            return TFileDescriptor(-1);
        if (slash == std::string_view::npos) {
            name = part;
            return current;
        }
        current = TFileDescriptor(
            ::openat(current.get(), std::string(part).c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        relativePath.remove_prefix(slash + 1);
    }
}

} // namespace

std::optional<std::string> ReadCatalogueFile(std::string_view folder, std::string_view relativePath)
{
    std::string name;
    const TFileDescriptor parent = OpenParentFolder(folder, relativePath, name);
    if (parent.get() < 0)
        return std::nullopt;
    const TFileDescriptor file(::openat(parent.get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat status { };
    if (file.get() < 0 || ::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)
        || status.st_size > kMaxCatalogueBytes)
        return std::nullopt;
    std::string bytes(kMaxCatalogueBytes + 1, '\0');
    std::size_t size = 0;
    while (size < bytes.size()) {
        const ssize_t count = ::read(file.get(), bytes.data() + size, bytes.size() - size);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            break;
        size += static_cast<std::size_t>(count);
    }
    if (size > static_cast<std::size_t>(kMaxCatalogueBytes))
        return std::nullopt; // grew after fstat
    bytes.resize(size);
    return bytes;
}

} // namespace kavlo
