#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace test_support {

// A fresh folder under the system's temporary folder, named after the running test and removed with
// everything in it at the end. Its path is canonical, so that paths built on it compare equal to
// what the code under test resolves.
class TempFolder {
public:
    TempFolder() {
        const auto unique = std::filesystem::temp_directory_path() / leafName();
        std::filesystem::remove_all(unique);
        std::filesystem::create_directories(unique);
        path_ = std::filesystem::canonical(unique);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }

    // Writes `text` to the file of that name (folders made as needed) and returns its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view text) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    // One leaf per process, test and folder: parameterised names hold "/", which would nest.
    static std::string leafName() {
        static std::atomic<int> made{0};
        std::string name = "pp_" + std::to_string(::getpid()) + "_" + std::to_string(made++);
        if (const auto* test = ::testing::UnitTest::GetInstance()->current_test_info()) {
            name += std::string("_") + test->test_suite_name() + "_" + test->name();
        }
        for (char& c : name) {
            if (c == '/') {
                c = '_';
            }
        }
        return name;
    }

    std::filesystem::path path_;
};

}  // namespace test_support
