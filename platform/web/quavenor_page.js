"use strict";
// The page's side of Quavenor's browser widget set: one element per peer, made and changed when
// the program says so, and the user's clicks passed back to the program by the peer's number.

// ---- one builder per kind of peer, as the web_*.cpp files make them ----

// A caption as the desktop writes it: the drawing of its glyphs in the described face
// (text/caption_ink.h) is what shows, and the text beside it, which takes no room, is what a
// screen reader reads.
function captionElements(text, { width, height, path }) {
  const label = document.createElement("span");
  label.className = "label";
  label.textContent = text;
  const svgSpace = "http://www.w3.org/2000/svg";
  const ink = document.createElementNS(svgSpace, "svg");
  const attributes = { class: "ink", "aria-hidden": "true", width, height, viewBox: `0 0 ${width} ${height}` };
  for (const [name, value] of Object.entries(attributes)) ink.setAttribute(name, value);
  ink.style.setProperty("--ink-width", width + "px");
  ink.style.setProperty("--ink-height", height + "px");
  const drawing = document.createElementNS(svgSpace, "path");
  drawing.setAttribute("d", path);
  ink.append(drawing);
  return [label, ink];
}

// A control: a box whose place the style sheet reads from custom properties.
class ControlElement {
  constructor(root) {
    this.root = root;
    root.classList.add("control");
  }
  // Where child peers' elements go; it takes the colours and the font.
  get client() {
    return this.root;
  }
  place(left, top, width, height) {
    const style = this.root.style;
    Object.entries({ left, top, width, height }).forEach(([k, v]) => style.setProperty("--" + k, v + "px"));
  }
  setCaption(text, ink) {
    this.root.replaceChildren(...captionElements(text, ink));
  }
}

// web_forms.cpp: a window from the page's template, its frame placed, its client area sized.
class FormElement extends ControlElement {
  constructor(page, id) {
    super(document.getElementById("window-template").content.firstElementChild.cloneNode(true));
    this.root.classList.remove("control");
    [this.bar, this.caption, this.closeBox, this.inner] =
      ["titlebar", "caption", "close", "client"].map((name) => this.root.querySelector("." + name));
    this.caption.id = "caption-" + id;
    this.root.setAttribute("aria-labelledby", this.caption.id);
    this.closeBox.addEventListener("click", () => page.call("_WebClose", id));
    page.makeMovable(this);
  }
  get client() {
    return this.inner;
  }
  setCaption(text, ink) {
    this.caption.replaceChildren(...captionElements(text, ink));
    this.closeBox.title = "Close " + text;
    this.closeBox.setAttribute("aria-label", this.closeBox.title);
  }
}

// web_controls.cpp: the page's own button, and a line of text.
class ButtonElement extends ControlElement {
  constructor(page, id) {
    super(document.createElement("button"));
    this.root.type = "button";
    this.root.addEventListener("click", () => page.call("_WebClick", id));
  }
}

class TextElement extends ControlElement {
  constructor() {
    super(document.createElement("div"));
    this.root.classList.add("text");
  }
}

// web_extctrls.cpp: a panel, and an image whose canvas holds its bitmap's pixels.
class PanelElement extends ControlElement {
  constructor() {
    super(document.createElement("div"));
  }
}

class ImageElement extends ControlElement {
  constructor(page, id) {
    super(document.createElement("canvas"));
    this.root.setAttribute("role", "img");
    this.changed = () => {
      page.imageChanged(id);
      page.fitPictures();
    };
  }
  // A canvas that changes size loses its pixels: they are copied again.
  place(left, top, width, height) {
    super.place(left, top, width, height);
    if (this.root.width === width && this.root.height === height) return;
    Object.assign(this.root, { width, height });
    this.changed();
  }
  // One buffer per canvas, made again only when the bitmap's size changes.
  imageData(width, height) {
    if (this.image?.width !== width || this.image?.height !== height)
      this.image = this.root.getContext("2d").createImageData(width, height);
    return this.image;
  }
  putImage(image) {
    this.root.getContext("2d").putImageData(image, 0, 0);
  }
}

const builders = {
  form: FormElement,
  button: ButtonElement,
  text: TextElement,
  panel: PanelElement,
  image: ImageElement,
};

// ---- loading, with each failure named in the user's words ----

class LoadFailure extends Error {}

const cannotStart = (cause) => new LoadFailure(`Quavenor cannot start: ${cause}. Reload the ` +
  "page; if this message stays, the site needs all its files copied to it again.");

// The program's code, fetched here so that a failure names the file and its cause.
async function instantiateProgram(imports) {
  const file = "quavenor.wasm";
  const response = await fetch(file).catch(() => {
    throw new LoadFailure(`Quavenor cannot start: the connection failed while loading ${file}. ` +
      "Check the network connection and reload the page.");
  });
  if (!response.ok) throw cannotStart(`${file} could not be loaded (${response.status} ${response.statusText})`);
  try {
    // Compiled while it downloads where the server names its type.
    return response.headers.get("Content-Type") === "application/wasm"
      ? await WebAssembly.instantiateStreaming(response, imports)
      : await WebAssembly.instantiate(await response.arrayBuffer(), imports);
  } catch (error) {
    throw cannotStart(`${file} is damaged or does not belong with quavenor.js (${error.message})`);
  }
}

function checkCanLoad() {
  if (location.protocol === "file:")
    throw new LoadFailure("Quavenor cannot start from a file opened on this computer: the " +
      "browser loads its program only from a web server. Serve this folder, for example with " +
      "\u201cpython3 -m http.server\u201d run in it, and open http://localhost:8000/ .");
  if (typeof createQuavenor !== "function") throw cannotStart("quavenor.js is missing or damaged");
}

// ---- the page ----

class QuavenorPage {
  constructor(desktop, notice) {
    this.desktop = desktop;
    this.notice = notice;
    this.elements = new Map();
    this.dirtyImages = new Set();
    this.topZ = 0;
    this.program = null;
    notice.querySelector("button").addEventListener("click", () => this.start());
    addEventListener("resize", () => this.fitPictures());
  }

  // Starts a fresh copy of the program, unless one runs or is starting; resolves once its
  // windows are on the page.
  start() {
    if (!this.program) this.starting = this.run();
    return this.starting;
  }

  async run() {
    this.reset();
    this.notice.hidden = true;
    document.body.dataset.state = "starting";
    let loadFailed;
    const failure = new Promise((_, reject) => (loadFailed = reject));
    // The program's first pictures are copied while it starts, before the factory resolves:
    // its exports are on this object by then.
    const program = {
      page: this,
      instantiateWasm(imports, receive) {
        instantiateProgram(imports).then((made) => receive(made.instance, made.module), loadFailed);
        return {};
      },
    };
    this.program = program;
    try {
      checkCanLoad();
      await Promise.race([createQuavenor(program), failure]);
    } catch (error) {
      if (this.program === program) this.failed(error);
      return;
    }
    await new Promise((shown) => requestAnimationFrame(shown));
    if (this.program === program && document.body.dataset.state === "starting") {
      document.body.dataset.state = "running";
      this.windowsShownAt = performance.now();
    }
  }

  // The program's elements go; the page's sketch stays until the program's first window shows.
  reset() {
    for (const element of [...this.desktop.children]) if (!element.matches(".sketch")) element.remove();
    this.elements.clear();
    this.dirtyImages.clear();
  }

  // ---- calls from the program ----

  create(id, parent, kind) {
    if (!builders[kind]) throw new Error("The page has no element for a " + kind);
    const item = new builders[kind](this, id);
    item.root.dataset.peer = id;
    (this.elements.get(parent)?.client || this.desktop).append(item.root);
    this.elements.set(id, item);
  }

  destroy(id) {
    this.elements.get(id)?.root.remove();
    this.elements.delete(id);
    this.dirtyImages.delete(id);
  }

  // Forms: the outer frame's place and the client area's size; controls: their box.
  setBounds(id, left, top, width, height) {
    this.elements.get(id).place(left, top, width, height);
  }

  setCaption(id, text, ink) {
    this.elements.get(id).setCaption(text, ink);
  }

  // Empty texts leave the element's own (a button's caption, a window's title).
  setAccessible(id, name, description) {
    const root = this.elements.get(id).root;
    for (const [attribute, text] of [["aria-label", name], ["aria-description", description]]) {
      if (text) root.setAttribute(attribute, text);
      else root.removeAttribute(attribute);
    }
  }

  // A window that shows comes to the front, and replaces the page's sketch of the windows.
  setVisible(id, visible) {
    const item = this.elements.get(id);
    item.root.hidden = !visible;
    if (!visible || !(item instanceof FormElement)) return;
    item.root.style.zIndex = ++this.topZ;
    this.desktop.querySelectorAll(".sketch").forEach((sketch) => sketch.remove());
    this.fitPictures();
  }

  setStyle(id, background, color, fontPixels) {
    const style = this.elements.get(id).client.style;
    Object.assign(style, { background, color });
    style.setProperty("--font-size", fontPixels + "px");
  }

  // The form's controls in tab order: the page moves focus in the order of its elements.
  setTabOrder(form, ids) {
    this.elements.get(form).client.append(...ids.map((id) => this.elements.get(id).root));
  }

  // The bitmap changed: its pixels are copied once the event that changed it is done.
  imageChanged(id) {
    const item = this.elements.get(id);
    if (!item) return;
    if (this.dirtyImages.size === 0) queueMicrotask(() => this.copyImages());
    this.dirtyImages.add(id);
    item.root.dataset.pending = "1";
  }

  imageData(id, width, height) {
    return this.elements.get(id).imageData(width, height);
  }

  putImage(id, image) {
    this.elements.get(id).putImage(image);
  }

  copyImages() {
    const ids = [...this.dirtyImages];
    this.dirtyImages.clear();
    for (const id of ids) {
      if (!this.program || !this.elements.has(id)) continue;
      this.program._WebPaint(id);
      this.elements.get(id).root.dataset.pending = "0";
    }
  }

  // Modal: nothing else on the page takes a click until OK closes it.
  errorBox(title, message, titleInk, messageInk, okInk) {
    const box = document.getElementById("error-box-template").content.firstElementChild.cloneNode(true);
    box.querySelector(".titlebar").replaceChildren(...captionElements(title, titleInk));
    box.querySelector(".message").replaceChildren(...captionElements(message, messageInk));
    box.querySelector("button").replaceChildren(...captionElements("OK", okInk));
    box.addEventListener("close", () => box.remove());
    document.body.append(box);
    box.showModal();
  }

  // ---- events to the program ----

  call(entry, id) {
    if (!this.program) return;
    try {
      this.program[entry](id);
    } catch (error) {
      if (error?.name === "ExitStatus") this.stop("Quavenor has ended.", "ended");
      else this.failed(error);
    }
  }

  failed(error) {
    const text = error instanceof LoadFailure ? error.message
      : "Quavenor stopped with an error: " + (error?.message || error);
    this.stop(text, "failed");
  }

  // The message stands at the top of the window, and a screen reader hears it.
  stop(text, state) {
    this.program = null;
    this.reset();
    this.desktop.replaceChildren();
    this.notice.querySelector(".message").textContent = text;
    this.notice.hidden = false;
    this.notice.focus();
    document.body.dataset.state = state;
  }

  // ---- the windows on the page ----

  // Dragging the title bar with a mouse, a finger or a pen moves the window as far as the
  // page's left, top and right edges (downwards the page grows, as pages do); a press anywhere
  // on it brings it to the front.
  makeMovable({ root, bar }) {
    let offsetX = 0, offsetY = 0;
    root.addEventListener("pointerdown", () => (root.style.zIndex = ++this.topZ));
    bar.addEventListener("pointerdown", (down) => {
      if (down.target.closest(".close")) return;
      const [from, x0, y0] = [root.getBoundingClientRect(), offsetX, offsetY];
      const pageRight = document.documentElement.scrollWidth - scrollX;
      // A window partly outside may move back in, never further out.
      const limit = (delta, low, high) => Math.min(Math.max(delta, Math.min(low, 0)), Math.max(high, 0));
      const move = (e) => {
        offsetX = x0 + limit(e.clientX - down.clientX, -scrollX - from.left, pageRight - from.right);
        offsetY = y0 + limit(e.clientY - down.clientY, -scrollY - from.top, Infinity);
        root.style.translate = `${offsetX}px ${offsetY}px`;
      };
      const end = () => {
        for (const [type, listener] of Object.entries(listeners)) bar.removeEventListener(type, listener);
        this.fitPictures();
      };
      const listeners = { pointermove: move, pointerup: end, pointercancel: end };
      bar.setPointerCapture(down.pointerId);
      for (const [type, listener] of Object.entries(listeners)) bar.addEventListener(type, listener);
    });
  }

  // The plot windows fitted to the screen (fitPlotWindows, index.html), again at the next change
  // of resolution (browser zoom, another screen).
  fitPictures() {
    fitPlotWindows(this.desktop);
    const ratio = devicePixelRatio;
    if (this.watchedRatio === ratio) return;
    this.watchedRatio = ratio;
    matchMedia(`(resolution: ${ratio}dppx)`).addEventListener("change", () => this.fitPictures(), { once: true });
  }
}

const quavenorPage = new QuavenorPage(document.getElementById("desktop"), document.getElementById("notice"));
quavenorPage.fitPictures();
quavenorPage.start();
// After one visit the page starts without a network (service-worker.js).
navigator.serviceWorker?.register("service-worker.js").catch(() => {});
