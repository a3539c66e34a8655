// The floor of reading a PLT file: the file read whole and every number in it summed, as
// bench_pipeline's BM_ByteScanFloor does, as a program of its own so that it can be timed
// beside `cutjob convert` as a user runs it.
//   byte_scan FILE.plt    ->   stdout: the sum of the numbers
#include "bench/bytescan.h"

#include <cstdint>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fputs("usage: byte_scan FILE.plt\n", stderr);
        return 2;
    }
    std::FILE *file = std::fopen(argv[1], "rb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    std::fseek(file, 0, SEEK_END);
    const long size = std::ftell(file);
    std::fseek(file, 0, SEEK_SET);
    std::vector<char> bytes(size > 0 ? std::size_t(size) : 0);
    const bool read = std::fread(bytes.data(), 1, bytes.size(), file) == bytes.size();
    std::fclose(file);
    if (!read) {
        std::perror(argv[1]);
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(sumOfNumbers(bytes.data(), bytes.size())));
    return 0;
}
