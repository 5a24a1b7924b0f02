/*
 * Reduces samples to a median, and reads memory figures of a process from /proc.
 */
#include "Measuring.h"

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace crumb::bench {

// Needs at least one sample. Of an even number it takes the upper middle one: of four, the third
// smallest.
double Median(std::vector<double> samples) {
    const auto middle = samples.begin() + std::ssize(samples) / 2;
    std::ranges::nth_element(samples, middle);
    return *middle;
}

double ReadMegabytes(pid_t process, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // The kernel gives these fields in kB.
            return std::stod(line.substr(field.size())) / 1024;
        }
    }
    throw std::runtime_error("the process has no " + field);
}

}  // namespace crumb::bench
