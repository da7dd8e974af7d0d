/*
 * Turns placements into their names and back through the enumerator list that Boost.Describe holds
 * for the enum.
 */
#include "core/windows/placement.h"

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

namespace cv {

// A value with no enumerator keeps its digits: 99 gives "99".
std::string PlacementName(Placement placement) {
    std::string name = std::to_string(static_cast<int>(placement));
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Placement>>([&](auto each) {
        if (each.value == placement) name = each.name;
    });
    return name;
}

// Matches exactly, case included; on failure `out` is left as it was.
bool ParsePlacement(std::string_view name, Placement& out) {
    bool found = false;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Placement>>([&](auto each) {
        if (!found && name == each.name) {
            out = each.value;
            found = true;
        }
    });
    return found;
}

}  // namespace cv
