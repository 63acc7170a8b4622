// The floor for the command line's throughput: read each line of standard input with
// std::from_chars, convert with one division, write the number with std::to_chars. No checks,
// no formats of our own: nothing a real converter could leave out.

#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

int main()
{
    std::vector<char> input(1 << 16);
    std::string output;
    std::size_t kept = 0;
    while (true) {
        const std::size_t read = std::fread(input.data() + kept, 1, input.size() - kept, stdin);
        const std::size_t end = kept + read;
        std::size_t begin = 0;
        while (const void* found = std::memchr(input.data() + begin, '\n', end - begin)) {
            char* line = input.data() + begin;
            const auto length = static_cast<std::size_t>(static_cast<const char*>(found) - line);
            if (char* comma = static_cast<char*>(std::memchr(line, ',', length)))
                *comma = '.';
            double value = 0;
            std::from_chars(line, line + length, value);
            char text[64];
            const auto written = std::to_chars(text, text + sizeof text, value / 1.95583, std::chars_format::fixed, 2);
            output.append(text, written.ptr);
            output += '\n';
            begin += length + 1;
        }
        if (output.size() >= (1 << 16) || read == 0) {
            std::fwrite(output.data(), 1, output.size(), stdout);
            output.clear();
        }
        if (read == 0)
            return 0;
        kept = end - begin;
        std::memmove(input.data(), input.data() + begin, kept);
    }
}
