#include "scanners/karvolin/karvolin_scan.hpp"

#include <cstdlib>
#include <span>
#include <string_view>

#include "common/line_layout.hpp"
#include "common/listing_writer.hpp"
#include "common/units.hpp"
#include "scanners/coefficient/number_theory_r8.hpp"
#include "scanners/coefficient/power_apply_vantorel.hpp"
#include "scanners/coefficient/vantorel_blocks.hpp"
#include "scanners/coefficient/vector_checks.hpp"
#include "scanners/number_theory/is_prime.hpp"
#include "scanners/number_theory/powmod_add.hpp"

namespace karvolin {

namespace {

namespace p = vantorel_param_block;

// The class of one N and what the test of a selected N needs.
struct n_class {
    std::int32_t N = 0;
    bool prime = false;
    bool fermat = false;        // composite and BASIS^N = BASIS (mod N)
    std::int32_t korselt = 0;
    std::string_view text;      // "    p ", "    t ", "  psp ", " apsp "
    scan::factor_list F{};
    std::int32_t NF = 0;
};

void classify(std::int32_t N, double BASIS, n_class& c, scan::scan_counters& count) {
    const double RN = static_cast<double>(N);
    c.N = N;
    c.fermat = false;
    c.prime = false;
    std::int32_t divisor = 1;
    if (is_prime(N, divisor) == 1) {
        c.prime = true;
        c.text = "    p ";
        count.PRIM_COUNT += 1;
    } else {
        c.text = "    t ";
        double RES = 0.0;
        powmod_add(BASIS, RN, -BASIS, RN, RES);
        if (RES == 0.0) {
            c.text = "  psp ";
            c.fermat = true;
        }
    }
    factorize_korselt_r8(RN, c.F, c.NF, c.korselt);
    if (c.NF == 1) c.F[0] = N;
    if (c.korselt == 1) {
        c.text = " apsp ";
        count.APSP_COUNT += 1;
    } else if (c.fermat) {
        count.PSP_COUNT += 1;
    }
}

bool is_selected(std::int32_t iST_KZ, const n_class& c) {
    switch (iST_KZ) {
        case 0: return c.prime;
        case 1: return !c.prime;
        case 2: return !c.prime && c.korselt == 0 && c.fermat;
        default: return c.korselt == 1;
    }
}

// Trip count of a loop of step 1.0 from first to last, fixed at its entry.
std::int32_t passes_from_to(double first, double last) {
    return static_cast<std::int32_t>((last - first + 1.0) / 1.0);
}

class coefficient_test {
public:
    explicit coefficient_test(const input& in) : in_(in) {
        for (std::int32_t i = 0; i < in.d; ++i) IA_[i] = truncated(in.a[i]);
    }

    void run(n_class& c, scan::scan_counters& count) {
        auto& ls = rt::listing();
        rt::write(ls, factor_title_, c.N, c.text);
        rt::write(ls, factor_list_, std::span<const std::int32_t>(c.F.data(), c.NF));
        rt::write_free(ls);
        c.F[c.NF - 1] = std::abs(c.F[c.NF - 1]);
        std::int32_t T = 0;
        std::int32_t NT = 0;
        const std::int32_t y_passes = passes_from_to(in_.y_anf, in_.y_end);
        p::y = in_.y_anf;
        for (std::int32_t iy = 0; iy < y_passes; ++iy, p::y = p::y + 1.0) {
            if (p::y == 0.0) continue;
            const std::int32_t e0_passes = passes_from_to(in_.e0_anf, in_.e0_end);
            p::e0 = in_.e0_anf;
            for (std::int32_t ie = 0; ie < e0_passes; ++ie, p::e0 = p::e0 + 1.0) pass(c, count, T, NT);
        }
        rt::write_free(ls);
        if (T == 1) {
            count.T_COUNT += 1;
            if (count.NNT == c.N) count.NNT = 0;
        }
        if (NT == 1) count.NT_COUNT += 1;
    }

private:
    // One (y, e0) pass: parameters, the power, and for a composite N its
    // residues per factor position and the two checks.
    void pass(const n_class& c, scan::scan_counters& count, std::int32_t& T, std::int32_t& NT) {
        const std::int32_t d = in_.d;
        const double RN = static_cast<double>(c.N);
        write_parameters(d, p::y, p::e0, in_.e);
        power_apply_vantorel(d, in_.a, RN, b_);
        write_result(d, IA_, b_);
        if (c.prime) return;
        if (count.NNT == 0) count.NNT = c.N;
        for (std::int32_t k = 1; k <= c.NF; ++k) {
            const std::int32_t f = c.F[k - 1];
            const std::int32_t modulus_p = (k > 1 && f == c.F[k - 2]) ? f * f : f;
            std::int32_t residue[4] = {}, modulus[4] = {};
            for (std::int32_t i = 0; i < d; ++i) {
                if (b_[i] == 0.0) continue;
                std::int32_t ok = 0;
                neg_sym_residue_r8(residue[i], b_[i], modulus[i], modulus_p, ok);
                if (ok == 0) residue[i] = modulus[i] = 0;
            }
            write_residues(d, residue, modulus);
        }
        gcd_factor_check(RN, d, in_.a, b_, T);
        fermat_vector_check(RN, d, in_.a, b_, NT);
    }

    const input& in_;
    std::int32_t IA_[4] = {};
    double b_[4] = {};
    rt::line_layout factor_title_{"(1X,I8,A6,'  Teiler N:')"};
    rt::line_layout factor_list_{"(1X,8I8,6(/,1X,8I8))"};
};

}  // namespace

void scan_range(const input& in, scan::scan_counters& count) {
    const double BASIS = static_cast<double>(in.IBASIS);
    coefficient_test test(in);
    n_class c;
    const std::int32_t passes = (in.N_end - in.N_anf + 2) / 2;
    std::int32_t N = in.N_anf;
    for (std::int32_t k = 0; k < passes; ++k, N += 2) {
        p::rn = static_cast<double>(N);
        count.N_COUNT += 1;
        classify(N, BASIS, c, count);
        if (is_selected(in.iST_KZ, c)) test.run(c, count);
    }
}

}  // namespace karvolin
