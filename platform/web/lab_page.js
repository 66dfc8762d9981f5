"use strict";
// The lab: a construction typed in the editor, run in a worker with the program's plotting code,
// drawn on the plot's canvas pixel for pixel. The text is kept in the browser as it is typed, and
// Share writes it into the page's address.

const RUN_LIMIT_MS = 5000;
const SAVED = "quavenor-lab-construction";
const SHARED = "#c=";

const $ = (id) => document.getElementById(id);
const status = $("lab-status");
const plot = $("plot");

function say(text, problem = false) {
  status.textContent = text;
  status.classList.toggle("problem", problem);
}

// ---- the picture in whole device pixels, as the program's page shows its plot ----

function fitPlot() {
  const ratio = devicePixelRatio;
  const room = plot.parentElement.clientWidth * ratio;
  const fits = Math.floor(room / plot.width);
  const scale = Math.max(1, Math.min(Math.floor(ratio), fits)) / ratio;
  plot.style.width = plot.width * scale + "px";
  plot.style.height = plot.height * scale + "px";
}

function show(picture) {
  if (plot.width !== picture.width || plot.height !== picture.height) {
    [plot.width, plot.height] = [picture.width, picture.height];
    fitPlot();
  }
  const image = new ImageData(new Uint8ClampedArray(picture.rgba.buffer), picture.width, picture.height);
  plot.getContext("2d").putImageData(image, 0, 0);
}

// ---- share addresses: the raw DEFLATE of the UTF-8 text, in base64url without padding ----

async function streamed(bytes, stream) {
  const out = new Response(new Blob([bytes]).stream().pipeThrough(stream));
  return new Uint8Array(await out.arrayBuffer());
}

async function shareAddress(text) {
  const packed = await streamed(new TextEncoder().encode(text), new CompressionStream("deflate-raw"));
  let binary = "";
  packed.forEach((byte) => (binary += String.fromCharCode(byte)));
  const base64url = btoa(binary).replace(/\+/g, "-").replace(/\//g, "_").replace(/=+$/, "");
  return location.href.split("#")[0] + SHARED + base64url;
}

async function sharedText(hash) {
  const base64url = hash.slice(SHARED.length);
  if (!/^[A-Za-z0-9_-]*$/.test(base64url) || base64url.length % 4 === 1)
    throw new Error("it is not base64url");
  const binary = atob(base64url.replace(/-/g, "+").replace(/_/g, "/"));
  const packed = Uint8Array.from(binary, (c) => c.charCodeAt(0));
  const bytes = await streamed(packed, new DecompressionStream("deflate-raw"));
  return new TextDecoder("utf-8", { fatal: true }).decode(bytes);
}

// ---- the worker that runs constructions ----

let worker = null;
let workerReady = null;
let running = null; // { code, timer } while a construction runs
let spare = null; // the last picture's buffer, given back to the worker for the next one

function startWorker() {
  worker = new Worker("lab_worker.js");
  workerReady = new Promise((resolve, reject) => {
    worker.onmessage = ({ data }) => {
      if (data.ready) resolve();
      else if (data.failed) reject(new Error(data.failed));
      else finished(data);
    };
    worker.onerror = (event) => {
      event.preventDefault();
      reject(new Error(event.message || "the lab's worker did not start"));
    };
  });
  workerReady.catch((error) => {
    document.body.dataset.run = "failed";
    say(`The lab could not start its plotting code (${error.message}). Reload the page to try again.`, true);
  });
}

function ended(state) {
  clearTimeout(running.timer);
  running = null;
  document.body.dataset.run = state;
  document.body.dataset.runs = String(Number(document.body.dataset.runs || 0) + 1);
}

async function finished(data) {
  if (!running) return;
  if (data.picture) {
    show(data.picture);
    spare = data.picture.rgba.buffer;
    ended("drawn");
    say("Drawn.");
    return;
  }
  const mine = running;
  const line = data.syntax ? await syntaxErrorLine(mine.code) : data.line;
  if (running !== mine) return; // another Run began while the line was looked for
  ended("error");
  say(line ? `Line ${line}: ${data.error}` : data.error, true);
}

// A syntax error's line is not in its stack; a worker made of the same text reports it.
function syntaxErrorLine(code) {
  const url = URL.createObjectURL(new Blob([wrapped(code)], { type: "text/javascript" }));
  return new Promise((resolve) => {
    const parser = new Worker(url);
    const done = (line) => {
      parser.terminate();
      URL.revokeObjectURL(url);
      resolve(line);
    };
    parser.onerror = (event) => {
      event.preventDefault();
      done(event.lineno);
    };
    parser.onmessage = () => done(0);
  });
}

// The construction as the worker compiles it, its first line on the wrapper's first line; here
// it ends by answering, as it parsed.
const wrapped = (code) => `(function () {"use strict";${code}\n});postMessage(0);`;

async function run() {
  if (running) stop(false);
  const code = editor.text();
  running = { code, timer: null };
  document.body.dataset.run = "running";
  say("Running…");
  const mine = running;
  try {
    await workerReady;
  } catch {
    return;
  }
  if (running !== mine) return;
  worker.postMessage({ code, spare }, spare ? [spare] : []);
  spare = null;
  mine.timer = setTimeout(() => stop(true), RUN_LIMIT_MS);
}

// Ends the run and its worker; the next run gets a new one.
function stop(tooLong) {
  worker.terminate();
  startWorker();
  ended("stopped");
  if (tooLong)
    say("Your construction ran for 5 seconds without finishing; is there an endless loop?", true);
}

// ---- the text: kept as typed, shared, or started from an example ----

function keep(text) {
  try {
    localStorage.setItem(SAVED, text);
  } catch {
    say("This browser does not let the lab keep your text: copy it somewhere before you leave.", true);
  }
}

async function example(name) {
  const response = await fetch(`examples/${name}.js`);
  if (!response.ok) throw new Error(`the example ${name} is missing (${response.status})`);
  return response.text();
}

async function openShared() {
  try {
    editor.setText(await sharedText(location.hash));
    say("A shared construction is in the editor: press Run to draw it.");
  } catch (error) {
    say(`This address does not hold a construction (${error.message}); your own text is in the editor.`, true);
  }
}

async function firstText() {
  const saved = localStorage.getItem(SAVED);
  if (saved !== null) return saved;
  try {
    return await example("demonstration");
  } catch {
    return "";
  }
}

let editor = null;

async function start() {
  startWorker();
  editor = createLabEditor({
    parent: $("editor"),
    text: await firstText(),
    label: "Your construction, in JavaScript",
    onChange: keep,
    onRun: run,
  });
  if (location.hash.startsWith(SHARED)) await openShared();
  else say("Press Run (or Ctrl+Enter) to draw your construction.");
  document.body.dataset.run = "idle";
  // When the lab is ready to type, for the benchmark.
  window.labReadyAt = performance.now();

  addEventListener("hashchange", () => location.hash.startsWith(SHARED) && openShared());
  $("run").addEventListener("click", run);
  $("share").addEventListener("click", async () => {
    const address = await shareAddress(editor.text());
    history.replaceState(null, "", address);
    $("share-address").value = address;
    $("share-line").hidden = false;
    $("share-address").select();
    let copied = false;
    try {
      await navigator.clipboard.writeText(address);
      copied = true;
    } catch {}
    say(copied ? "The address of this construction is copied: paste it to share it."
      : "The address of this construction is below and in the address bar: copy it to share it.");
  });
  $("example").addEventListener("change", async (event) => {
    const name = event.target.value;
    if (!name) return;
    try {
      editor.setText(await example(name));
      say("The example is in the editor (Ctrl+Z brings back your text): press Run to draw it.");
    } catch (error) {
      say(`Could not load the example: ${error.message}.`, true);
    }
    event.target.value = "";
  });
}

// A new plot is white, as the program's is.
const context = plot.getContext("2d");
context.fillStyle = "#fff";
context.fillRect(0, 0, plot.width, plot.height);
fitPlot();
addEventListener("resize", fitPlot);
start();
navigator.serviceWorker?.register("service-worker.js").catch(() => {});
