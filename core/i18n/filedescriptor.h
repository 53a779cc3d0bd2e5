/*
 * Gives a POSIX file descriptor a single owner that can be moved but not copied, so it is closed
 * once.
 */
#pragma once

#include <unistd.h>
#include <utility>

namespace kavlo {

// An open file descriptor, closed when it goes; -1 for none.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int descriptor)
        : FDescriptor(descriptor)
    {
    }
    TFileDescriptor(TFileDescriptor&& other) noexcept
        : FDescriptor(std::exchange(other.FDescriptor, -1))
    {
    }
    TFileDescriptor& operator=(TFileDescriptor&& other) noexcept
    {
        // The old descriptor goes to `other`, which closes it when destroyed.
        std::swap(FDescriptor, other.FDescriptor);
        return *this;
    }
    ~TFileDescriptor()
    {
        if (FDescriptor >= 0)
            ::close(FDescriptor);
    }
    int get() const { return FDescriptor; }

private:
    int FDescriptor;
};

} // namespace kavlo
