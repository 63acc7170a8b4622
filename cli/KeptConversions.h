#pragma once
// The plans and converters of the last few sets of arguments a host converts with, found again
// by a text that stands for the set: a database converts row after row, the page keystroke after
// keystroke, and each set is planned (its options checked, its rates read) once.

#include "Conversion.h"
#include "RunPlan.h"

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

template <std::size_t Count> class TKeptConversions {
public:
    /// The converter kept for `key`, or null.
    TAmountConverter* Find(std::string_view key) noexcept
    {
        for (TKept& kept : kept_)
            if (kept.Converter && kept.Key == key)
                return kept.Converter.get();
        return nullptr;
    }

    /// Keeps the plan and its converter for `key`, in place of the oldest.
    TAmountConverter& Keep(std::string_view key, std::unique_ptr<TRunPlan> plan,
                           std::unique_ptr<TAmountConverter> converter)
    {
        TKept& slot = kept_[next_];
        next_ = (next_ + 1) % Count;
        slot = {std::string(key), std::move(plan), std::move(converter)};
        return *slot.Converter;
    }

private:
    struct TKept {
        std::string Key;
        std::unique_ptr<TRunPlan> Plan; ///< the converter's currencies point into its table
        std::unique_ptr<TAmountConverter> Converter;
    };

    std::array<TKept, Count> kept_;
    std::size_t next_ = 0;
};
