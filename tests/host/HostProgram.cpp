// A host program as a user of the component writes it: it links only `monvera` and uses the
// public names. It prints one conversion and exits 0 when the numbers come out right.

#include "Monvera.h"
#include "NumberFormat.h"
#include "NumberSettings.h"

#include <cstdio>
#include <string>

int main()
{
    NumberSettings().DecimalSeparator = ',';
    NumberSettings().ThousandSeparator = '.';

    auto* owner = new TComponent(nullptr);
    auto* converter = new TMonvera(owner);
    converter->SetName("Monvera1");
    converter->SetRate_Other("10");
    converter->SetInputCurrency(icFRF);
    converter->SetOutputCurrency(ocDEM);
    converter->SetInputValue(1000);
    converter->SetOutputValue(0);
    converter->SetAbout(converter->About());

    const std::string shown = FormatAmount(converter->OutputValue());
    std::printf("1000 FRF = %s DEM (%s)\n", shown.c_str(), FormatFull(converter->OutputValue()).c_str());
    const bool right = shown == "298,16" && converter->Rate_Other() == "10" && converter->InputValue() == 1000;
    delete owner;
    return right ? 0 : 1;
}
