"use strict";
// The page's side of Quavenor's browser widget set: one element per peer, made and changed when
// the program says so, and the user's clicks passed back to the program by the peer's number.

class QuavenorPage {
  constructor(desktop, notice, noticeText, startAgain) {
    this.desktop = desktop;
    this.notice = notice;
    this.noticeText = noticeText;
    this.elements = new Map();
    this.dirtyImages = new Set();
    this.topZ = 0;
    this.program = null;
    startAgain.addEventListener("click", () => this.start());
  }

  // Starts a fresh copy of the program; resolves once its windows are on the page.
  async start() {
    this.notice.hidden = true;
    this.desktop.replaceChildren();
    this.elements.clear();
    this.dirtyImages.clear();
    document.body.dataset.state = "starting";
    // The program's first pictures are copied while it starts, before the factory resolves:
    // its exports are on this object by then.
    const program = { page: this };
    this.program = program;
    try {
      await createQuavenor(program);
    } catch (error) {
      this.failed(error);
      return;
    }
    await new Promise((shown) => requestAnimationFrame(shown));
    if (this.program === program && document.body.dataset.state === "starting") {
      document.body.dataset.state = "running";
      this.windowsShownAt = performance.now();
    }
  }

  // ---- calls from the program ----

  create(id, parent, kind) {
    const item = { kind, root: null, client: null, caption: null, canvas: null, image: null };
    if (kind === "form") {
      item.root = document.createElement("section");
      item.root.className = "window";
      item.root.setAttribute("role", "dialog");
      const bar = document.createElement("div");
      bar.className = "titlebar";
      item.caption = document.createElement("span");
      item.caption.className = "caption";
      const close = document.createElement("button");
      close.className = "close";
      close.type = "button";
      close.title = "Close";
      close.setAttribute("aria-label", "Close");
      close.textContent = "\u00d7";
      close.addEventListener("click", () => this.call("_WebClose", id));
      bar.append(item.caption, close);
      item.client = document.createElement("div");
      item.client.className = "client";
      item.root.append(bar, item.client);
      this.makeMovable(item.root, bar);
    } else if (kind === "button") {
      item.root = document.createElement("button");
      item.root.type = "button";
      item.root.addEventListener("click", () => this.call("_WebClick", id));
    } else if (kind === "image") {
      item.root = item.canvas = document.createElement("canvas");
      item.root.setAttribute("role", "img");
    } else {
      item.root = document.createElement("div");
      if (kind === "text") item.root.classList.add("text");
    }
    if (kind !== "form") item.root.classList.add("control");
    item.root.dataset.peer = id;
    const container = this.elements.get(parent);
    (container ? container.client || container.root : this.desktop).append(item.root);
    this.elements.set(id, item);
  }

  destroy(id) {
    const item = this.elements.get(id);
    if (!item) return;
    item.root.remove();
    this.elements.delete(id);
    this.dirtyImages.delete(id);
  }

  // Forms: the outer frame's place and the client area's size; controls: their box.
  setBounds(id, left, top, width, height) {
    const item = this.elements.get(id);
    item.root.style.left = left + "px";
    item.root.style.top = top + "px";
    const sized = item.client || item.root;
    sized.style.width = width + "px";
    sized.style.height = height + "px";
    // A canvas that changes size loses its pixels: they are copied again.
    if (item.canvas && (item.canvas.width !== width || item.canvas.height !== height)) {
      item.canvas.width = width;
      item.canvas.height = height;
      this.imageChanged(id);
    }
  }

  setCaption(id, text) {
    const item = this.elements.get(id);
    (item.caption || item.root).textContent = text;
  }

  // Empty texts leave the element's own (a button's caption, a window's title).
  setAccessible(id, name, description) {
    const root = this.elements.get(id).root;
    for (const [attribute, text] of [["aria-label", name], ["aria-description", description]]) {
      if (text) root.setAttribute(attribute, text);
      else root.removeAttribute(attribute);
    }
  }

  setVisible(id, visible) {
    const item = this.elements.get(id);
    item.root.hidden = !visible;
    if (visible && item.kind === "form") item.root.style.zIndex = ++this.topZ;
  }

  setStyle(id, background, color, fontPixels) {
    const item = this.elements.get(id);
    const styled = item.client || item.root;
    styled.style.background = background;
    styled.style.color = color;
    styled.style.font = fontPixels + "px sans-serif";
  }

  // The form's controls in tab order: the page moves focus in the order of its elements.
  setTabOrder(form, ids) {
    const client = this.elements.get(form).client;
    for (const id of ids) client.append(this.elements.get(id).root);
  }

  // The bitmap changed: its pixels are copied once the event that changed it is done.
  imageChanged(id) {
    const item = this.elements.get(id);
    if (!item) return;
    if (this.dirtyImages.size === 0) queueMicrotask(() => this.copyImages());
    this.dirtyImages.add(id);
    item.canvas.dataset.pending = "1";
  }

  // One buffer per canvas, made again only when the bitmap's size changes.
  imageData(id, width, height) {
    const item = this.elements.get(id);
    if (!item.image || item.image.width !== width || item.image.height !== height)
      item.image = item.canvas.getContext("2d").createImageData(width, height);
    return item.image;
  }

  putImage(id, image) {
    const canvas = this.elements.get(id).canvas;
    const context = canvas.getContext("2d");
    context.imageSmoothingEnabled = false;
    context.putImageData(image, 0, 0);
  }

  copyImages() {
    const ids = [...this.dirtyImages];
    this.dirtyImages.clear();
    for (const id of ids) {
      if (!this.program || !this.elements.has(id)) continue;
      this.program._WebPaint(id);
      this.elements.get(id).canvas.dataset.pending = "0";
    }
  }

  // Modal: nothing else on the page takes a click until OK closes it.
  errorBox(title, message) {
    const box = document.createElement("dialog");
    box.className = "error-box";
    box.setAttribute("role", "alertdialog");
    const bar = document.createElement("div");
    bar.className = "titlebar";
    bar.textContent = title;
    const text = document.createElement("p");
    text.className = "message";
    text.textContent = message;
    const form = document.createElement("form");
    form.method = "dialog";
    const ok = document.createElement("button");
    ok.textContent = "OK";
    form.append(ok);
    box.append(bar, text, form);
    box.addEventListener("close", () => box.remove());
    document.body.append(box);
    box.showModal();
    ok.focus();
  }

  // ---- events to the program ----

  call(entry, id) {
    if (!this.program) return;
    try {
      this.program[entry](id);
    } catch (error) {
      if (error && error.name === "ExitStatus") this.ended();
      else this.failed(error);
    }
  }

  ended() {
    this.stop("Quavenor has ended.");
    document.body.dataset.state = "ended";
  }

  failed(error) {
    this.stop("Quavenor stopped with an error: " + (error && error.message ? error.message : error));
    document.body.dataset.state = "failed";
  }

  stop(text) {
    this.program = null;
    this.desktop.replaceChildren();
    this.elements.clear();
    this.dirtyImages.clear();
    this.noticeText.textContent = text;
    this.notice.hidden = false;
  }

  // Dragging the title bar moves the window; a press anywhere on it brings it to the front.
  makeMovable(window, bar) {
    window.addEventListener("pointerdown", () => (window.style.zIndex = ++this.topZ));
    bar.addEventListener("pointerdown", (down) => {
      if (down.target !== bar && !down.target.classList.contains("caption")) return;
      const startX = down.clientX - window.offsetLeft;
      const startY = down.clientY - window.offsetTop;
      const move = (e) => {
        window.style.left = e.clientX - startX + "px";
        window.style.top = e.clientY - startY + "px";
      };
      bar.setPointerCapture(down.pointerId);
      bar.addEventListener("pointermove", move);
      bar.addEventListener("pointerup", () => bar.removeEventListener("pointermove", move), {
        once: true,
      });
    });
  }
}

const quavenorPage = new QuavenorPage(
  document.getElementById("desktop"),
  document.getElementById("notice"),
  document.getElementById("notice-text"),
  document.getElementById("start-again"),
);
quavenorPage.start();
