#pragma once
// The order-1 routines (n1_mult_matrix, n1_mat_vec, n1_mat_mul, n1_mul,
// n1_mat_inv, n1_div, n1_sqr, n1_print_vector, n1_print_matrix) are
// templates over a binding: a struct of static members that fixes the
// product they compute in, how its matrices are inverted and how numbers
// are listed. A program instantiates the routines with its own binding, so
// another matrix builder or another inversion threshold needs no second
// copy of the routines; nothing is virtual, and every instantiation keeps
// its own work storage.
//
// A binding, for instance the orientation-s product of a program whose
// builder and matrix-vector product are my_mult_matrix and my_mat_vec:
//
//   struct my_binding {
//       // d = 2 ... max_dim are handled; max_dim (at most 4) also sizes the
//       // work storage. For any other d the routines write nothing.
//       static constexpr std::int32_t max_dim = 3;
//       // M = m(a), d x d column-major with leading dimension d
//       static void mult_matrix(std::int32_t d, const double* a, double* M) {
//           my_mult_matrix(d, a, M);
//       }
//       // c = M x, c distinct from x
//       static void mat_vec(std::int32_t d, double* c, const double* M,
//                           const double* x) {
//           my_mat_vec(d, c, M, x);
//       }
//       // the layout of n1_print_vector and n1_print_matrix
//       static constexpr std::string_view layout = "(1X,3(1P,D14.6))";
//       // only for n1_mat_inv, n1_div and n1_sqr: an adjugate inverse needs
//       // |det| > det_threshold; bad_dim_code is iERR for d outside
//       // 2 ... max_dim
//       static constexpr double det_threshold = 1e-10;
//       static constexpr std::int32_t bad_dim_code = 4;
//   };
//
//   n1_mul<my_binding>(3, c, a, b);       // c = a*b = m(a) b
//   n1_print_vector<my_binding>(rt::unit_listing, 3, c);
//
// d = 2 and 3 are inverted by the adjugate, d = 4 (when max_dim is 4) by
// the Householder solver. n1_r_binding.hpp is the orientation-r binding.
#include <concepts>
#include <cstdint>
#include <string_view>

template <class P>
concept n1_product = requires(std::int32_t d, const double* in, double* out) {
    { P::max_dim } -> std::convertible_to<std::int32_t>;
    P::mult_matrix(d, in, out);
    P::mat_vec(d, out, in, in);
} && (P::max_dim >= 2) && (P::max_dim <= 4);

template <class P>
concept n1_listed = n1_product<P> && requires {
    { P::layout } -> std::convertible_to<std::string_view>;
};

template <class P>
concept n1_invertible = n1_product<P> && requires {
    { P::det_threshold } -> std::convertible_to<double>;
    { P::bad_dim_code } -> std::convertible_to<std::int32_t>;
};

// Whether the routines bound by P handle dimension d.
template <n1_product P>
constexpr bool n1_handles(std::int32_t d) {
    return d >= 2 && d <= P::max_dim;
}
