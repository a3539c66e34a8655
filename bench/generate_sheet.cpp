// Writes a generated print-and-cut sheet as a PLT file and prints its page size, so that
// the cutjob tool can be measured on the same sheets as the benchmarks:
//   generate_sheet SEGMENTS OUT.plt   ->   stdout: "W,H SEGMENTS CONTOURS"
#include "bench/pltsheetgenerator.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fputs("usage: generate_sheet SEGMENTS OUT.plt\n", stderr);
        return 2;
    }
    char *end = nullptr;
    const long long segments = std::strtoll(argv[1], &end, 10);
    if (*end != '\0' || segments <= 0) {
        std::fputs("generate_sheet: SEGMENTS must be a positive whole number\n", stderr);
        return 2;
    }

    PltSheetGenerator::Target target;
    target.segments = segments;
    const PltSheetGenerator::Sheet sheet = PltSheetGenerator::generate(target);

    std::FILE *file = std::fopen(argv[2], "wb");
    if (!file) {
        std::perror(argv[2]);
        return 1;
    }
    const bool written
        = std::fwrite(sheet.plt.data(), 1, sheet.plt.size(), file) == sheet.plt.size();
    if (std::fclose(file) != 0 || !written) {
        std::perror(argv[2]);
        return 1;
    }
    std::printf(
        "%d,%d %lld %d\n", sheet.pageWidth, sheet.pageHeight, sheet.segments, sheet.contours);
    return 0;
}
