#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

namespace crumb::bench {

/// By the wall clock: a software driver draws on threads of its own.
template <class Work>
double Milliseconds(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> samples);

/// A field of the process's status, such as "VmRSS:".
double ReadMegabytes(pid_t process, const std::string& field);

}  // namespace crumb::bench
