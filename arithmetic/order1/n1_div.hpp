#pragma once
// Quotient of order-1 numbers.
#include <cstdint>

#include "arithmetic/order1/n1_binding.hpp"
#include "arithmetic/order1/n1_mat_inv.hpp"

// c = a/b = m(b)^(-1) a, c distinct from a; iERR is that of the inversion.
// After a failed inversion c is the zero number; for d outside
// 2 ... max_dim c is not written.
template <n1_invertible P>
void n1_div(std::int32_t d, double* c, const double* a, const double* b, std::int32_t& iERR) {
    static double Mb[P::max_dim * P::max_dim];
    static double Mbi[P::max_dim * P::max_dim];
    if (!n1_handles<P>(d)) {
        iERR = P::bad_dim_code;
        return;
    }
    P::mult_matrix(d, b, Mb);
    n1_mat_inv<P>(d, Mb, Mbi, iERR);
    P::mat_vec(d, c, Mbi, a);
}
