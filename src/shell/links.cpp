/*
 * Opens a page in the browser, or notes on the console that its address is missing.
 */
#include "shell/links.h"

#include "stage/names.h"

namespace pelloran {

void Links::walkFun(int level) const {
    // A level without an entry goes to open() with an empty address.
    const auto found = addresses_.walkthroughs.find(level);
    open(numbered("the walkthrough of level ", level),
         found == addresses_.walkthroughs.end() ? "" : found->second);
}

void Links::open(const std::string& page, const std::string& address) const {
    if (address.empty()) {
        console_.write("no address is set for " + page);
    } else {
        browser_.open(address);
    }
}

}  // namespace pelloran
