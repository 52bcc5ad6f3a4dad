#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace sim::scenario::test {

// A fresh folder per test holding a scenario file and what it names, removed afterwards.
class ScenarioFolder {
public:
    ScenarioFolder()
        : path_(std::filesystem::temp_directory_path() /
                ("pp_sim_scenario_" + std::to_string(::getpid()) + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_ / "files");
        path_ = std::filesystem::canonical(path_);
    }
    ~ScenarioFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    ScenarioFolder(const ScenarioFolder&) = delete;
    ScenarioFolder& operator=(const ScenarioFolder&) = delete;

    const std::filesystem::path& path() const noexcept { return path_; }

    // Writes `text` to the file of that name (folders made as needed) and returns its path.
    std::filesystem::path write(const std::string& name, std::string_view text) const {
        const std::filesystem::path file = path_ / name;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    std::filesystem::path path_;
};

}  // namespace sim::scenario::test
