#pragma once
// The progress line on a terminal: percent of the input's bytes, amounts a second and the time
// left, redrawn at most ten times a second and cleared at the end.

#include <chrono>
#include <cstdint>
#include <cstdio>

class TProgress {
public:
    using TClock = std::chrono::steady_clock;

    /// Shows nothing when `terminal` is null (no terminal, or --quiet).
    TProgress(std::FILE* terminal, std::uint64_t totalBytes);
    ~TProgress();

    TProgress(const TProgress&) = delete;
    TProgress& operator=(const TProgress&) = delete;

    /// Called once a record; looks at the clock only now and then.
    void Update(std::uint64_t doneBytes, std::uint64_t amounts)
    {
        if (terminal_ != nullptr && ++sinceCheck_ >= kRecordsPerClockCheck)
            Redraw(doneBytes, amounts);
    }
    /// Clears the line, so that a message can take its place; the next redraw brings it back.
    void EraseLine();
    /// Clears the line for good.
    void Finish();

private:
    static constexpr unsigned kRecordsPerClockCheck = 1024;

    void Redraw(std::uint64_t doneBytes, std::uint64_t amounts);
    void Draw(std::uint64_t doneBytes, std::uint64_t amounts, TClock::time_point now);

    std::FILE* terminal_;
    std::uint64_t totalBytes_;
    TClock::time_point start_;
    TClock::time_point lastDrawn_;
    unsigned sinceCheck_ = 0;
};
