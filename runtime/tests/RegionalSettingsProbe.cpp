// Prints the decimal and the thousands separator of the user's regional settings, as the
// run-time layer reads them: ",." for German settings, ".," for English ones.
#include "NumberSettings.h"

#include <cstdio>

int main()
{
    const TNumberSettings settings = RegionalNumberSettings();
    std::printf("%c%c\n", settings.DecimalSeparator, settings.ThousandSeparator);
    return 0;
}
