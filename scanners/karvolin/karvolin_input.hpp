#pragma once
#include <cstdint>
#include <string>

namespace karvolin {

// Selection codes 0 .. 3; karvolin has no code 4 (squares).
inline constexpr std::int32_t last_selection_code = 3;

struct input {
    std::string title;  // 72 characters
    std::int32_t N_anf = 0;
    std::int32_t N_end = 0;
    std::int32_t d = 0;        // length of the Vantorel, 1 to 4
    std::int32_t iST_KZ = 0;   // 0 primes, 1 composites, 2 psp, 3 apsp
    std::int32_t IBASIS = 0;   // Fermat base, 2 to 1024
    bool LMAT = false;
    bool LMOD = false;
    double y_anf = 0.0, y_end = 0.0;
    double e0_anf = 0.0, e0_end = 0.0;
    double e[3] = {};          // e1, e2, e3: as many as d - 1
    double a[4] = {};          // a0 .. a(d-1)
};

// The ten reads of karvolin.dat, each after skip_comments and each checked
// right after it; a failed check writes its message on the listing and
// stops. Sets e1..e3 in vantorel_param_block and the print flags.
input read_input();

}  // namespace karvolin
