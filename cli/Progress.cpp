/*
 * Draws a one-line progress indicator on a terminal: percent of bytes done, amounts per second and
 * the time left. Redraw may be called often; it resets sinceCheck_ and draws only when 100 ms have
 * passed since the last drawing. The constructor draws a first line only when given a terminal.
 * Finish, also run by the destructor, erases the line and clears the terminal pointer, so a second
 * Finish erases nothing.
 */
#include "Progress.h"
#include "Translation.h"

#include <string>

namespace {

constexpr auto kRedrawInterval = std::chrono::milliseconds(100);

std::string Duration(double seconds)
{
    // Rounds to whole seconds and prints m:ss; 125.6 s gives 126, shown as 2:06.
    const auto whole = static_cast<long long>(seconds + 0.5);
    const long long minutes = whole / 60;
    const long long rest = whole % 60;
    return std::to_string(minutes) + (rest < 10 ? ":0" : ":") + std::to_string(rest);
}

} // namespace

TProgress::TProgress(std::FILE* terminal, std::uint64_t totalBytes)
    : terminal_(terminal), totalBytes_(totalBytes), start_(TClock::now()), lastDrawn_(start_)
{
    if (terminal_ != nullptr)
        Draw(0, 0, start_);
}

TProgress::~TProgress() { Finish(); }

void TProgress::Redraw(std::uint64_t doneBytes, std::uint64_t amounts)
{
    sinceCheck_ = 0;
    const TClock::time_point now = TClock::now();
    if (now - lastDrawn_ >= kRedrawInterval)
        Draw(doneBytes, amounts, now);
}

void TProgress::Draw(std::uint64_t doneBytes, std::uint64_t amounts, TClock::time_point now)
{
    lastDrawn_ = now;
    const double elapsed = std::chrono::duration<double>(now - start_).count();
    // With a total of 0, the share is 1, so the line shows 100 % and no time left.
    const double share = totalBytes_ == 0 ? 1.0 : static_cast<double>(doneBytes) / static_cast<double>(totalBytes_);
    // "\r" returns to the line start, so each drawing overwrites the last; the percent is
    // truncated, so 99.9 % shows 99.
    std::string line = "\r" + std::to_string(static_cast<int>(share * 100)) + " %";
    // Both values need time elapsed and bytes done, which keeps share above zero; after 10 s at 25
    // %, the time left is 10 × 0.75 / 0.25 = 30 s, shown as 0:30.
    if (elapsed > 0 && doneBytes > 0) {
        line += "  " + Format(Tr("%s Beträge/s"),
                              {std::to_string(static_cast<long long>(static_cast<double>(amounts) / elapsed))});
        line += "  " + Format(Tr("noch %s"), {Duration(elapsed * (1.0 - share) / share)});
    }
    line += "\x1b[K"; // the rest of an older, longer line
    std::fputs(line.c_str(), terminal_);
    std::fflush(terminal_);
}

void TProgress::EraseLine()
{
    if (terminal_ == nullptr)
        return;
    std::fputs("\r\x1b[K", terminal_);
    std::fflush(terminal_);
}

void TProgress::Finish()
{
    EraseLine();
    terminal_ = nullptr;
}
