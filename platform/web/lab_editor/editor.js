// The lab's code editor: line numbers, JavaScript highlighting, bracket matching and undo, with
// the keyboard's usual commands; its input is an editable element that screen readers read.
// Bundled by the build into lab_editor.js, which defines window.createLabEditor, and
// lab_editor.css.
import CodeMirror from "codemirror";
import "codemirror/mode/javascript/javascript.js";
import "codemirror/addon/edit/matchbrackets.js";
import "codemirror/lib/codemirror.css";

// parent: the element to hold the editor; text: the first text; label: its accessible name;
// onChange(text) after every change; onRun() for Ctrl+Enter (Cmd+Enter on a Mac).
window.createLabEditor = ({ parent, text, label, onChange, onRun }) => {
  const editor = CodeMirror(parent, {
    value: text,
    mode: "javascript",
    lineNumbers: true,
    matchBrackets: true,
    indentUnit: 2,
    inputStyle: "contenteditable",
    screenReaderLabel: label,
    // Tab moves the focus on, as everywhere else in the page; the editor indents by itself.
    extraKeys: { "Ctrl-Enter": onRun, "Cmd-Enter": onRun, Tab: false, "Shift-Tab": false },
  });
  editor.on("changes", () => onChange(editor.getValue()));
  return {
    text: () => editor.getValue(),
    setText: (value) => editor.setValue(value),
    focus: () => editor.focus(),
  };
};
