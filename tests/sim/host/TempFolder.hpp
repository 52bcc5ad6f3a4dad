/*
 * Gives a test an empty folder under the system's temporary directory, named after the process,
 * suite and test so that parallel runs stay apart.
 */
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace sim::host::test {

// A fresh folder per test, removed afterwards.
class TempFolder {
public:
    // Needs a running test, as current_test_info() is null outside one. A second object in the
    // same test would get the same path and empty it.
    TempFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("pp_sim_host_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        // The overload taking an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace sim::host::test
