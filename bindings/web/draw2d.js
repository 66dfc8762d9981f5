"use strict";
// The lab's JavaScript face of the plotting operations: Draw2D with every operation under its
// own name, TPoint3, TMatrix3 and the floating-point errors, on the program's WebAssembly code
// (lab_plot.cpp). Arguments are checked here, so that a wrong one names the operation and the
// argument instead of drawing something else; out-parameters are returned:
// const M = Draw2D.RotationMatrix(a).
// makeDraw2DFace(program) takes the program made by createQuavenor and returns
// { scope, newPlot(), picture(spare) }: the names a construction sees, a fresh plot, and the
// plot's pixels as { width, height, rgba }.
function makeDraw2DFace(program) {
  const call = (name, ...args) => program["_quavenor_lab_" + name](...args);
  const numbers = () => new Float64Array(program.HEAPU8.buffer, call("numbers"), 64);

  class EMathError extends Error {}
  class EInvalidOp extends EMathError {}
  class EZeroDivide extends EMathError {}
  class EOverflow extends EMathError {}
  const errors = { EMathError, EInvalidOp, EZeroDivide, EOverflow, Error, RangeError };
  for (const [name, type] of Object.entries(errors)) type.prototype.name = name;

  function raised(status) {
    if (status === 0) return;
    const type = errors[program.UTF8ToString(call("error_class"))] || Error;
    throw new type(program.UTF8ToString(call("error_message")));
  }

  const describe = (v) => (v === null ? "null" : Array.isArray(v) ? "an array"
    : typeof v === "object" ? (v.constructor && v.constructor.name) || "an object" : typeof v);

  function number(v, where) {
    if (typeof v !== "number") throw new TypeError(`${where} must be a number, not ${describe(v)}`);
    return v;
  }
  function integer(v, where, low, high, range) {
    if (!Number.isInteger(v)) throw new TypeError(`${where} must be an integer, not ${describe(v) === "number" ? v : describe(v)}`);
    if (v < low || v > high) throw new RangeError(`${where} must be ${range}, not ${v}`);
    return v;
  }
  const colour = (v, where) => integer(v, where, 0, 255, "from 0 to 255");
  const int32 = (v, where) => integer(v, where, -(2 ** 31), 2 ** 31 - 1, "a 32-bit integer");

  function TPoint3(x, y, w) {
    if (!new.target) return new TPoint3(...arguments);
    count("TPoint3", ["x", "y", "w"], arguments);
    this.x = number(x, "TPoint3: x");
    this.y = number(y, "TPoint3: y");
    this.w = number(w, "TPoint3: w");
  }
  TPoint3.prototype.toString = function () { return `TPoint3(${this.x}, ${this.y}, ${this.w})`; };

  function TMatrix3(rows) {
    if (!new.target) return new TMatrix3(...arguments);
    count("TMatrix3", ["rows"], arguments);
    this.M = matrixRows(rows, "TMatrix3: rows");
  }
  Object.defineProperty(TMatrix3.prototype, "rows", { get() { return this.M.map((r) => [...r]); } });
  TMatrix3.prototype.toString = function () { return `TMatrix3(${JSON.stringify(this.M)})`; };

  function point(v, where) {
    if (v instanceof TPoint3) return [v.x, v.y, v.w];
    if (!Array.isArray(v)) throw new TypeError(`${where} must be a TPoint3 or three numbers [x, y, w], not ${describe(v)}`);
    if (v.length !== 3) throw new RangeError(`${where} must hold three numbers [x, y, w], not ${v.length}`);
    return v.map((c, i) => number(c, `${where}.${"xyw"[i]}`));
  }
  function matrixRows(v, where) {
    if (v instanceof TMatrix3) return v.M.map((r) => [...r]);
    if (!Array.isArray(v)) throw new TypeError(`${where} must be a TMatrix3 or three rows of three numbers, not ${describe(v)}`);
    if (v.length !== 3) throw new RangeError(`${where} must have three rows, not ${v.length}`);
    return v.map((row, r) => {
      if (!Array.isArray(row)) throw new TypeError(`${where}[${r}] must be a row of three numbers, not ${describe(row)}`);
      if (row.length !== 3) throw new RangeError(`${where}[${r}] must hold three numbers, not ${row.length}`);
      return row.map((c, k) => number(c, `${where}[${r}][${k}]`));
    });
  }
  function count(name, names, args) {
    if (args.length !== names.length)
      throw new TypeError(`${name} takes ${names.length} argument${names.length === 1 ? "" : "s"}` +
        `${names.length ? ` (${names.join(", ")})` : ""}, not ${args.length}`);
  }

  // Writes points and matrices into the shared array, in turn from slot 0.
  function put(values) {
    const slots = numbers();
    let slot = 0;
    for (const value of values) for (const n of value.flat()) slots[slot++] = n;
  }
  const getPoint = (slots, at) => new TPoint3(slots[at], slots[at + 1], slots[at + 2]);
  const getMatrix = (slots) => new TMatrix3([0, 3, 6].map((r) => [slots[r], slots[r + 1], slots[r + 2]]));

  // An operation: its argument names with their kinds, and what it does with the checked values.
  const kinds = { number, colour, int32, point, matrix: matrixRows, text: textOf };
  function textOf(v, where) {
    if (typeof v !== "string") throw new TypeError(`${where} must be a string, not ${describe(v)}`);
    return v;
  }
  function operation(name, signature, body) {
    const names = signature.map((s) => s.split(":")[0]);
    return function (...args) {
      count(name, names, args);
      return body(...signature.map((s, i) => kinds[s.split(":")[1]](args[i], `${name}: ${names[i]}`)));
    };
  }
  const rgb = ["R:colour", "G:colour", "B:colour"];

  const Draw2D = {
    SetDrawingSize: operation("SetDrawingSize", ["W:int32", "H:int32"], (w, h) => raised(call("SetDrawingSize", w, h))),
    ClearPlot: operation("ClearPlot", rgb, (r, g, b) => raised(call("ClearPlot", r, g, b))),
    SetWindow: operation("SetWindow", ["XLeft:number", "XRight:number", "YBottom:number", "YTop:number"],
      (l, r, b, t) => raised(call("SetWindow", l, r, b, t))),
    PixelX: operation("PixelX", ["x:number"], (x) => (raised(call("PixelX", x)), numbers()[0])),
    PixelY: operation("PixelY", ["y:number"], (y) => (raised(call("PixelY", y)), numbers()[0])),
    Segment: operation("Segment", ["P:point", "Q:point", ...rgb], (p, q, r, g, b) => {
      put([p, q]);
      raised(call("Segment", r, g, b));
    }),
    HorizontalLine: operation("HorizontalLine", ["X1:number", "X2:number", "Y:number", ...rgb],
      (...a) => raised(call("HorizontalLine", ...a))),
    VerticalLine: operation("VerticalLine", ["Y1:number", "Y2:number", "X:number", ...rgb],
      (...a) => raised(call("VerticalLine", ...a))),
    Triangle: operation("Triangle", ["P1:point", "P2:point", "P3:point", ...rgb], (p1, p2, p3, r, g, b) => {
      put([p1, p2, p3]);
      raised(call("Triangle", r, g, b));
    }),
    AxisX: operation("AxisX", ["X1:number", "X2:number", "Y:number", ...rgb], (...a) => raised(call("AxisX", ...a))),
    AxisY: operation("AxisY", ["Y1:number", "Y2:number", "X:number", ...rgb], (...a) => raised(call("AxisY", ...a))),
    Label: operation("Label", ["X:number", "Y:number", "Text:text", ...rgb], (x, y, text, r, g, b) => {
      const bytes = new TextEncoder().encode(text);
      program.HEAPU8.set(bytes, call("text", bytes.length));
      raised(call("Label", x, y, r, g, b));
    }),
    PointTimesMatrix: operation("PointTimesMatrix", ["P:point", "M:matrix"], (p, m) => {
      put([p, m]);
      raised(call("PointTimesMatrix"));
      return getPoint(numbers(), 0);
    }),
    TransformTriangle: operation("TransformTriangle", ["P1:point", "P2:point", "P3:point", "M:matrix"],
      (p1, p2, p3, m) => {
        put([p1, p2, p3, m]);
        raised(call("TransformTriangle"));
        const slots = numbers();
        return [getPoint(slots, 0), getPoint(slots, 3), getPoint(slots, 6)];
      }),
    MatrixTimesMatrix: operation("MatrixTimesMatrix", ["A:matrix", "B:matrix"], (a, b) => {
      put([a, b]);
      raised(call("MatrixTimesMatrix"));
      return getMatrix(numbers());
    }),
    TranslationMatrix: operation("TranslationMatrix", ["V:point"], (v) => {
      put([v]);
      raised(call("TranslationMatrix"));
      return getMatrix(numbers());
    }),
    RotationMatrix: operation("RotationMatrix", ["Angle:number"], (angle) => {
      raised(call("RotationMatrix", angle));
      return getMatrix(numbers());
    }),
    DegreesToRadians: operation("DegreesToRadians", ["Degrees:number"],
      (d) => (raised(call("DegreesToRadians", d)), numbers()[0])),
  };
  ["PointReflectionMatrix", "ReflectionXMatrix", "ReflectionYMatrix"].forEach((name, which) => {
    Draw2D[name] = operation(name, [], () => (raised(call("ReflectionMatrix", which)), getMatrix(numbers())));
  });

  // The fields, in the order lab_plot.cpp numbers them.
  const fields = [["ScaleX", "number"], ["ScaleY", "number"], ["OffsetX", "number"], ["OffsetY", "number"],
    ["XMin", "number"], ["XMax", "number"], ["YMin", "number"], ["YMax", "number"],
    ["VertexA", "point"], ["VertexB", "point"], ["VertexC", "point"],
    ["MovedA", "point"], ["MovedB", "point"], ["MovedC", "point"],
    ["ColorR", "colour"], ["ColorG", "colour"], ["ColorB", "colour"]];
  fields.forEach(([name, kind], field) => {
    Object.defineProperty(Draw2D, name, {
      enumerable: true,
      get() {
        call("field", field, 0);
        return kind === "point" ? getPoint(numbers(), 0) : numbers()[0];
      },
      set(v) {
        const value = kinds[kind](v, `Draw2D.${name}`);
        kind === "point" ? put([value]) : (numbers()[0] = value);
        call("field", field, 1);
      },
    });
  });

  // Frozen, as are Image1, its Canvas and Draw2D: a misspelt name raises instead of being
  // quietly added.
  const Pen = Object.freeze(Object.defineProperty({}, "Width", {
    enumerable: true,
    get: () => call("pen_width"),
    set: (v) => call("set_pen_width", int32(v, "Pen.Width")),
  }));
  const Image1 = { Canvas: Object.freeze({ Pen }) };
  Object.defineProperty(Image1, "Width", { enumerable: true, get: () => call("image_width") });
  Object.defineProperty(Image1, "Height", { enumerable: true, get: () => call("image_height") });
  Draw2D.Image1 = Object.freeze(Image1);
  Object.freeze(Draw2D);

  return {
    scope: { Draw2D, TPoint3, TMatrix3, EMathError, EInvalidOp, EZeroDivide, EOverflow },
    newPlot: () => call("new_plot"),
    // The copy goes into the given ArrayBuffer when it has the picture's size: a new megabyte
    // for every run costs more than drawing most constructions.
    picture(spare) {
      const pointer = call("picture");
      const [width, height] = numbers();
      const size = width * height * 4;
      const rgba = spare && spare.byteLength === size ? new Uint8Array(spare) : new Uint8Array(size);
      rgba.set(program.HEAPU8.subarray(pointer, pointer + size));
      return { width, height, rgba };
    },
  };
}
