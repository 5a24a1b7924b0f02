// In place of libFuzzer's main: gives the files on the command line to the target as they are.

#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

#include "fuzz/Fuzzer.h"

int main(int argc, char** argv) {
    for (int index = 1; index < argc; ++index) {
        std::ifstream file(argv[index], std::ios::binary);
        if (!file) {
            std::cerr << "cannot read " << argv[index] << '\n';
            return 1;
        }
        const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    return 0;
}
