// Runs a fuzzer's entry point over saved inputs, without libFuzzer, so that every build can replay
// the corpus that earlier fuzzing kept. Each argument is a file or a folder of them.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

std::vector<fs::path> inputsUnder(const fs::path& place) {
    std::vector<fs::path> inputs;
    if (fs::is_regular_file(place)) inputs.push_back(place);
    if (!fs::is_directory(place)) return inputs;
    for (const auto& entry : fs::recursive_directory_iterator(place))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    return inputs;
}

std::string contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) {
        auto found = inputsUnder(argv[i]);
        inputs.insert(inputs.end(), found.begin(), found.end());
    }
    std::sort(inputs.begin(), inputs.end());
    for (const auto& input : inputs) {
        const std::string data = contents(input);
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
    }
    std::cout << "replayed " << inputs.size() << " inputs\n";
    // A replay that found nothing to read would pass without testing anything.
    return inputs.empty() ? 1 : 0;
}
