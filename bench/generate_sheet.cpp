// Writes a generated print-and-cut sheet as a PLT file and prints its page size, so that
// the cutjob tool can be measured on the same sheets as the benchmarks:
//   generate_sheet SEGMENTS OUT.plt              ->   stdout: "W,H SEGMENTS CONTOURS"
//   generate_sheet --single-line BYTES OUT.plt   (one line of that many bytes in one run)
//   generate_sheet --strokes SEGMENTS OUT.plt    (long strokes: rows of one pen-down run each)
#include "bench/pltsheetgenerator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char *argv[])
{
    const bool singleLine = argc == 4 && std::strcmp(argv[1], "--single-line") == 0;
    const bool strokes = argc == 4 && std::strcmp(argv[1], "--strokes") == 0;
    if (argc != 3 && !singleLine && !strokes) {
        std::fputs("usage: generate_sheet SEGMENTS OUT.plt\n"
                   "       generate_sheet --single-line BYTES OUT.plt\n"
                   "       generate_sheet --strokes SEGMENTS OUT.plt\n",
            stderr);
        return 2;
    }
    const char *countText = argv[argc - 2];
    const char *fileName = argv[argc - 1];
    char *end = nullptr;
    const long long count = std::strtoll(countText, &end, 10);
    if (*end != '\0' || count <= 0) {
        std::fputs("generate_sheet: SEGMENTS and BYTES must be positive whole numbers\n", stderr);
        return 2;
    }

    PltSheetGenerator::Sheet sheet;
    if (singleLine) {
        sheet = PltSheetGenerator::singleLine(count);
    } else if (strokes) {
        sheet = PltSheetGenerator::strokes(count);
    } else {
        PltSheetGenerator::Target target;
        target.segments = count;
        sheet = PltSheetGenerator::generate(target);
    }

    std::FILE *file = std::fopen(fileName, "wb");
    if (!file) {
        std::perror(fileName);
        return 1;
    }
    const bool written
        = std::fwrite(sheet.plt.data(), 1, sheet.plt.size(), file) == sheet.plt.size();
    if (std::fclose(file) != 0 || !written) {
        std::perror(fileName);
        return 1;
    }
    std::printf(
        "%d,%d %lld %d\n", sheet.pageWidth, sheet.pageHeight, sheet.segments, sheet.contours);
    return 0;
}
