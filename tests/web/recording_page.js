// The page object for the browser widget set's tests under Node: every call the program makes
// becomes one line of Module.page.record, "name arg1 arg2 ...".
Module.page = new Proxy({record: ""}, {
  get(target, name) {
    if (name in target) return target[name];
    return (...args) => { target.record += [name, ...args].join(" ") + "\n"; };
  },
});
