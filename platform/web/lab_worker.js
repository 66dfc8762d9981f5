"use strict";
// The lab's worker: runs a construction on a fresh plot with the program's own plotting code and
// sends back its picture, or its error with the line of the construction where it happened. The
// page ends the worker when a run takes too long, so an endless loop never holds up the page.
importScripts("quavenor.js", "draw2d.js");

// The program made without starting it: only its plotting operations are called.
const face = createQuavenor({ noInitialRun: true, print() {}, printErr() {} }).then(makeDraw2DFace);
face.then(() => postMessage({ ready: true }), (error) => postMessage({ failed: String(error) }));

// The line of the construction in the error's stack: its first frame in the construction's code.
function lineOf(error) {
  const match = /construction\.js:(\d+):\d+/.exec((error && error.stack) || "");
  return match ? Number(match[1]) : 0;
}

function messageOf(error) {
  if (error instanceof Error) return `${error.name}: ${error.message}`;
  return `Uncaught ${typeof error === "string" ? JSON.stringify(error) : String(error)}`;
}

// { code, spare }: the construction's text, the body of a function of the names that the face
// gives, and the buffer of an earlier picture, which the page gives back for the next one. The
// text's first line is the function's first line, so the stack's lines are the editor's.
self.onmessage = async ({ data }) => {
  const { scope, newPlot, picture } = await face;
  newPlot();
  const names = Object.keys(scope);
  let construction;
  try {
    construction = (0, eval)(`(function (${names}) {"use strict";${data.code}\n})\n` +
      "//# sourceURL=construction.js");
  } catch (error) {
    // The position of a syntax error is not in its stack; the page finds it.
    postMessage({ error: messageOf(error), syntax: true });
    return;
  }
  try {
    construction(...names.map((name) => scope[name]));
  } catch (error) {
    postMessage({ error: messageOf(error), line: lineOf(error) });
    return;
  }
  const drawn = picture(data.spare);
  postMessage({ picture: drawn }, [drawn.rgba.buffer]);
};
