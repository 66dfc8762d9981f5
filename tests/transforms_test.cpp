// Points times matrices and the five builders, with exact Doubles.
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "tests/support/expect_error.h"
#include "tests/support/headless_app.h"

namespace {

using plotting::TMatrix3;
using plotting::TPoint3;

using Transforms = HeadlessApp;

const double kPiOver3 = 1.0471975511965976; // the Double nearest pi/3
const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// Compares bits, not values: 0.0 and -0.0 differ, and a NaN equals a NaN with the same bits. With
// == both would come out the other way.
bool Same(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

::testing::AssertionResult SamePoint(const TPoint3& got, const TPoint3& want) {
  if (Same(got.x, want.x) && Same(got.y, want.y) && Same(got.w, want.w))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "(" << got.x << ", " << got.y << ", " << got.w << ") instead of (" << want.x << ", "
         << want.y << ", " << want.w << ")";
}

// Fills a matrix by the named builder.
using Builder = void (*)(plotting::TDraw2D&, TMatrix3&);
void Translate(plotting::TDraw2D& p, TMatrix3& m) {
  // The weight 12345 is there to be ignored: the tests expect 1 in the matrix's last entry, not
  // this number.
  p.TranslationMatrix({-5.5, -2.5, 12345}, m);
}
void ReflectX(plotting::TDraw2D& p, TMatrix3& m) {
  p.ReflectionXMatrix(m);
}
void ReflectY(plotting::TDraw2D& p, TMatrix3& m) {
  p.ReflectionYMatrix(m);
}
void ReflectPoint(plotting::TDraw2D& p, TMatrix3& m) {
  p.PointReflectionMatrix(m);
}
void Rotate(plotting::TDraw2D& p, TMatrix3& m) {
  p.RotationMatrix(kPiOver3, m);
}

TEST_F(Transforms, DemonstrationTriangleUnderEachBuilder) {
  // Points are row vectors, so x' = x M[0][0] + y M[1][0] + w M[2][0]. For the rotation of (8, 2)
  // by pi/3 that is 8 x 0.5 - 2 x 0.866 = 2.268, and y' = 8 x 0.866 + 2 x 0.5 = 7.928. Positive
  // angles turn counterclockwise with y upwards.
  const TPoint3 a{8, 2, 1}, b{6, 1, 1}, c{3, 4, 1};
  struct Case {
    const char* name;
    Builder build;
    TPoint3 a, b, c;
  } cases[] = {
      {"translation", Translate, {2.5, -0.5, 1}, {0.5, -1.5, 1}, {-2.5, 1.5, 1}},
      {"reflection x", ReflectX, {8, -2, 1}, {6, -1, 1}, {3, -4, 1}},
      {"reflection y", ReflectY, {-8, 2, 1}, {-6, 1, 1}, {-3, 4, 1}},
      {"point reflection", ReflectPoint, {-8, -2, 1}, {-6, -1, 1}, {-3, -4, 1}},
      {"rotation",
       Rotate,
       {2.2679491924311237, 7.928203230275509, 1},
       {2.1339745962155625, 5.696152422706632, 1},
       {-1.964101615137754, 4.598076211353316, 1}},
  };
  for (const Case& k : cases) {
    TMatrix3 m;
    k.build(Plot(), m);
    TPoint3 oa, ob, oc;
    // The outputs are checked bit for bit, so a different order of additions or an extra rounding
    // can fail the rotation case.
    Plot().TransformTriangle(a, b, c, m, oa, ob, oc);
    EXPECT_TRUE(SamePoint(oa, k.a)) << k.name;
    EXPECT_TRUE(SamePoint(ob, k.b)) << k.name;
    EXPECT_TRUE(SamePoint(oc, k.c)) << k.name;
  }
}

TEST_F(Transforms, BuildersWriteAllNineEntries) {
  // The entries are listed row by row. The rotation's 0.5000000000000001 is right: the Double used
  // for pi/3 lies slightly below pi/3, so its cosine lies slightly above 0.5.
  struct Case {
    const char* name;
    Builder build;
    double entries[9];
  } cases[] = {
      {"translation", Translate, {1, 0, 0, 0, 1, 0, -5.5, -2.5, 1}},
      {"reflection x", ReflectX, {1, 0, 0, 0, -1, 0, 0, 0, 1}},
      {"reflection y", ReflectY, {-1, 0, 0, 0, 1, 0, 0, 0, 1}},
      {"point reflection", ReflectPoint, {-1, 0, 0, 0, -1, 0, 0, 0, 1}},
      {"rotation",
       Rotate,
       {0.5000000000000001, 0.8660254037844386, 0, -0.8660254037844386, 0.5000000000000001, 0, 0, 0,
        1}},
  };
  for (const Case& k : cases) {
    TMatrix3 m;
    for (auto& row : m.M)
      for (double& v : row)
        v = -kNaN; // leftovers that must not survive
    k.build(Plot(), m);
    // Entry i is row i / 3, column i % 3: entry 6, the x shift, is M[2][0]. The zeros must be
    // +0.0, since Same tells the signs apart.
    for (int i = 0; i < 9; ++i)
      EXPECT_TRUE(Same(m.M[i / 3][i % 3], k.entries[i]))
          << k.name << " entry " << i << " = " << m.M[i / 3][i % 3];
  }
}

// The storage listing 1, 0, 0, 0, 1, 0, -5.5, -2.5, 1, set entry by entry row after row, is a
// translation by (-5.5, -2.5): the point is a row vector and the bottom row is the shift.
TEST_F(Transforms, MatrixSetRowByRowTranslatesByItsBottomRow) {
  const double storage[9] = {1, 0, 0, 0, 1, 0, -5.5, -2.5, 1};
  TMatrix3 m;
  for (int i = 0; i < 9; ++i)
    m.M[i / 3][i % 3] = storage[i];
  TPoint3 moved;
  Plot().PointTimesMatrix({8, 2, 1}, m, moved);
  EXPECT_TRUE(SamePoint(moved, {2.5, -0.5, 1}));
}

TEST_F(Transforms, OutputsMayAliasInputs) {
  TMatrix3 m;
  Plot().RotationMatrix(kPiOver3, m);
  const TPoint3 a{8, 2, 1}, b{6, 1, 1}, c{3, 4, 1};
  TPoint3 ra, rb, rc;
  // The results in separate outputs serve as the reference for the aliased calls below.
  Plot().TransformTriangle(a, b, c, m, ra, rb, rc);

  TPoint3 p = a;
  // y' still needs the old x after x' has been stored, so the input has to be kept apart from the
  // output.
  Plot().PointTimesMatrix(p, m, p);
  EXPECT_TRUE(SamePoint(p, ra));

  TPoint3 v[3] = {a, b, c};
  Plot().TransformTriangle(v[0], v[1], v[2], m, v[0], v[1], v[2]); // in place
  EXPECT_TRUE(SamePoint(v[0], ra) && SamePoint(v[1], rb) && SamePoint(v[2], rc));

  TPoint3 w[3] = {a, b, c};
  // The image of a goes to w[1], which still holds b, and the image of b to w[2], which holds c.
  // Transforming one vertex at a time from the caller's storage would use an already overwritten
  // vertex.
  Plot().TransformTriangle(w[0], w[1], w[2], m, w[1], w[2], w[0]); // across vertices
  EXPECT_TRUE(SamePoint(w[1], ra) && SamePoint(w[2], rb) && SamePoint(w[0], rc));
}

TEST_F(Transforms, RotationByZeroReturnsPointsExactly) {
  TMatrix3 m;
  Plot().RotationMatrix(0, m);
  // This entry is minus the sine, and negating a sine of 0 gives -0.0.
  EXPECT_TRUE(Same(m.M[1][0], -0.0));
  // Very large and very small coordinates show that multiplying by 1 and adding zeros loses no
  // digits.
  for (TPoint3 p : {TPoint3{8, 2, 1}, TPoint3{-3.25, 1e-300, 1}, TPoint3{1e300, -7, 1}}) {
    TPoint3 out;
    Plot().PointTimesMatrix(p, m, out);
    EXPECT_EQ(out.x, p.x);
    EXPECT_EQ(out.y, p.y);
    EXPECT_EQ(out.w, 1);
  }
}

TEST_F(Transforms, RotationByAQuarterTurn) {
  TMatrix3 m;
  Plot().RotationMatrix(1.5707963267948966, m);
  TPoint3 x, y;
  Plot().PointTimesMatrix({1, 0, 1}, m, x);
  Plot().PointTimesMatrix({0, 1, 1}, m, y);
  // The Double nearest pi/2 falls short of it by about 6.12e-17, so the cosine is that small
  // number and not 0.
  EXPECT_EQ(x.x, 6.123233995736766e-17);
  EXPECT_EQ(x.y, 1);
  EXPECT_EQ(y.x, -1);
  EXPECT_EQ(y.y, 6.123233995736766e-17);
}

TEST_F(Transforms, TranslationKeepsWeightAndDoesNotNormalise) {
  TMatrix3 m;
  Translate(Plot(), m);
  TPoint3 out;
  // The shift is multiplied by the weight. With weight 0 the point does not move; with weight 2, x
  // becomes 3 - 2 x 5.5 = -8 and y becomes 4 - 2 x 2.5 = -1, and nothing is divided by 2
  // afterwards.
  Plot().PointTimesMatrix({3, 4, 0}, m, out);
  EXPECT_TRUE(SamePoint(out, {3, 4, 0}));
  Plot().PointTimesMatrix({3, 4, 2}, m, out);
  EXPECT_TRUE(SamePoint(out, {-8, -1, 2}));
}

TEST_F(Transforms, ReflectionsComposeAndUndoThemselves) {
  const TPoint3 p{2.2679491924311237, -7.928203230275509, 1};
  TMatrix3 mx, my, mo;
  ReflectX(Plot(), mx);
  ReflectY(Plot(), my);
  ReflectPoint(Plot(), mo);
  TPoint3 composed, direct;
  // Mirroring in x and then in y equals the point reflection. Bit equality is a fair demand
  // because only signs change and no rounding takes place.
  Plot().PointTimesMatrix(p, mx, composed);
  Plot().PointTimesMatrix(composed, my, composed);
  Plot().PointTimesMatrix(p, mo, direct);
  EXPECT_TRUE(SamePoint(composed, direct));
  for (const TMatrix3* m : {&mx, &my, &mo}) {
    TPoint3 twice;
    Plot().PointTimesMatrix(p, *m, twice);
    Plot().PointTimesMatrix(twice, *m, twice);
    EXPECT_TRUE(SamePoint(twice, p));
  }
}

TEST_F(Transforms, ErrorsKeepWhatWasStored) {
  TMatrix3 m;
  // Overflow while storing the sum of x's column: x is left with its partial sum of 0.
  Translate(Plot(), m);
  m.M[1][0] = 1e308;
  TPoint3 out{9, 9, 9};
  // The first product, 1e308 x 1, is stored in x. Adding 10 x 1e308 makes 1.1e309, above the
  // largest Double of about 1.8e308. The zeros in place of the 9s show that y and w were cleared
  // before the sums began.
  EXPECT_EQ(ErrorOf([&] { Plot().PointTimesMatrix({1e308, 10, 1}, m, out); }), kOverflow);
  EXPECT_TRUE(SamePoint(out, {1e308, 0, 0}));

  // Infinity x 0 in y's column: x is complete, y holds +0.0 and w is not reached.
  Translate(Plot(), m);
  // The 9s are set again so that the zeros expected below must come from this call.
  out = {9, 9, 9};
  EXPECT_EQ(ErrorOf([&] { Plot().PointTimesMatrix({kInf, 1, 1}, m, out); }), kInvalid);
  EXPECT_TRUE(Same(out.x, kInf) && Same(out.y, 0.0) && Same(out.w, 0.0));

  // In a triangle the earlier vertices are complete.
  TPoint3 o1{}, o2{}, o3{};
  EXPECT_EQ(ErrorOf([&] {
              Plot().TransformTriangle({8, 2, 1}, {kInf, 1, 1}, {3, 4, 1}, m, o1, o2, o3);
            }),
            kInvalid);
  // The failure is in the second vertex: the first is finished, and the third keeps the zeros it
  // started with. The second is left unchecked.
  EXPECT_TRUE(SamePoint(o1, {2.5, -0.5, 1}));
  EXPECT_TRUE(SamePoint(o3, {0, 0, 0}));
}

TEST_F(Transforms, RotationAnglesAtTheEdges) {
  TMatrix3 m{};
  // An infinite angle has no sine and raises an error, while a NaN passes quietly into the four
  // sine and cosine entries.
  EXPECT_EQ(ErrorOf([&] { Plot().RotationMatrix(kInf, m); }), kInvalid);
  EXPECT_EQ(ErrorOf([&] { Plot().RotationMatrix(-kInf, m); }), kInvalid);
  Plot().RotationMatrix(kNaN, m);
  for (int i : {0, 1, 3, 4})
    EXPECT_TRUE(std::isnan(m.M[i / 3][i % 3])) << i;
  EXPECT_EQ(m.M[2][2], 1);
  // Angles of 2^63 and more still give a rotation: cos^2 + sin^2 = 1.
  for (double angle : {0x1p63, -0x1p63, 1e22, 1e300}) {
    // 2^63 is the limit from which the x87 sine and cosine instructions no longer reduce their
    // argument, so these angles need a reduction of their own.
    Plot().RotationMatrix(angle, m);
    const double c = m.M[0][0], s = m.M[0][1];
    EXPECT_NEAR(c * c + s * s, 1.0, 1e-15) << angle;
    EXPECT_TRUE(Same(m.M[1][0], -s) && Same(m.M[1][1], c)) << angle;
  }
  Plot().RotationMatrix(1e22, m);
  // The circle check above holds for any angle at all; only a known sine shows that 1e22 was
  // reduced to the right one.
  EXPECT_EQ(m.M[0][1], -0.8522008497671888);
}

} // namespace
