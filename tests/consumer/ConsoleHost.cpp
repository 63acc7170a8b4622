// Converts an amount given on the command line from Deutsche Mark into euros:
//   monvera_console_host 100      prints   100 DEM = 51,13 EUR
// Errors are printed with their message, and the program ends with 1.

#include "DecimalText.h"
#include "Monvera.h"
#include "NumberFormat.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    NumberSettings() = BuiltForNumberSettings();
    try {
        TMonvera converter(nullptr);
        converter.SetInputValue(DecimalTextToDouble(argc > 1 ? argv[1] : "0"));
        std::printf("%s DEM = %s EUR\n", FormatAmount(converter.InputValue()).c_str(),
                    FormatAmount(converter.OutputValue()).c_str());
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
