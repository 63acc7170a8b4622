#pragma once
// Sets the process-wide number settings for one test and puts the previous ones back.

#include "NumberSettings.h"

class TNumberSettingsScope {
public:
    TNumberSettingsScope(char decimalSeparator, char thousandSeparator) : saved_(NumberSettings())
    {
        NumberSettings() = {decimalSeparator, thousandSeparator};
    }
    ~TNumberSettingsScope() { NumberSettings() = saved_; }

    TNumberSettingsScope(const TNumberSettingsScope&) = delete;
    TNumberSettingsScope& operator=(const TNumberSettingsScope&) = delete;

private:
    TNumberSettings saved_;
};
