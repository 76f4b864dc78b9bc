// Prints the text of a file, with the document filter alone.
#include <iostream>
#include <string>

#include "common/CException.h"
#include "docfilter/DocFilter.h"

int main(int argc, char** argv) {
    try {
        if (argc != 2) throw OVEX::CException(0, "usage: convert FILE", __FILE__, __LINE__);
        std::string text;
        std::string error;
        // The filter reports failure through its result and `error`; throwing turns that into the
        // path a wrong argument count takes, so both end as a message on stderr with exit status
        // 1.
        if (OVEX::DocFilter().filterFile(argv[1], text, error) == OVEX::DocFilter::kFailed)
            throw OVEX::CException(0, error, __FILE__, __LINE__);
        std::cout << text;
        return 0;
    } catch (const OVEX::CException& failure) {
        std::cerr << failure.getFullMessage() << '\n';
        return 1;
    }
}
