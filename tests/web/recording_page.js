// The page object for the browser widget set's tests under Node: every call the program makes
// becomes one line of Module.page.record, "name arg1 arg2 ...", a caption's ink as its size, WxH.
Module.page = new Proxy({record: ""}, {
  get(target, name) {
    if (name in target) return target[name];
    const shown = (arg) => (arg?.path === undefined ? arg : `${arg.width}x${arg.height}`);
    return (...args) => { target.record += [name, ...args.map(shown)].join(" ") + "\n"; };
  },
});
