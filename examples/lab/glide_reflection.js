// A glide reflection: the reflection in the x axis followed by a shift along it, written as one
// matrix, the product of the two. A point times the product is moved first by the left factor.
Draw2D.SetWindow(-10, 10, -10, 10);
Draw2D.AxisX(-10, 10, 0, 255, 0, 0);
Draw2D.AxisY(-10, 10, 0, 255, 0, 0);

const A = TPoint3(-8, 2, 1), B = TPoint3(-5, 1, 1), C = TPoint3(-6, 5, 1);
const Reflect = Draw2D.ReflectionXMatrix();
const Shift = Draw2D.TranslationMatrix(TPoint3(9, 0, 1));
const Glide = Draw2D.MatrixTimesMatrix(Reflect, Shift);

const [A1, B1, C1] = Draw2D.TransformTriangle(A, B, C, Reflect);
const [A2, B2, C2] = Draw2D.TransformTriangle(A, B, C, Glide);

// Labels first: a label's box is opaque, and the lines are drawn over it.
Draw2D.Label(A.x - 0.8, A.y + 0.3, "A", 0, 0, 0);
Draw2D.Label(A2.x + 0.3, A2.y + 0.3, "A'", 0, 0, 160);
Draw2D.Label(-9.5, -8.5, "reflect in x, then shift by (9, 0)", 0, 0, 160);
// The reflection alone, in grey: the glide moves it on along the axis.
Draw2D.Triangle(A1, B1, C1, 176, 176, 176);
Draw2D.Image1.Canvas.Pen.Width = 2;
Draw2D.Triangle(A, B, C, 0, 0, 0);
Draw2D.Triangle(A2, B2, C2, 0, 0, 160);
