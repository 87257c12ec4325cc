// The checks of the page's own scripts, the tests and the tools: the
// recommended rules, with the globals each kind of file has.
"use strict";
const js = require("@eslint/js");
const globals = require("globals");

module.exports = [
  { ignores: ["node_modules/**"] },
  js.configs.recommended,
  {
    files: ["site/**/*.js"],
    languageOptions: {
      sourceType: "script",
      ecmaVersion: 2022,
      globals: { ...globals.browser, Tellura: "writable", TelluraCore: "readonly" },
    },
  },
  {
    // Loaded by the page, and required by the tests under Node.
    files: ["site/core.js"],
    languageOptions: { globals: { module: "readonly" } },
  },
  {
    files: ["site/service-worker.js"],
    languageOptions: { globals: { ...globals.serviceworker } },
  },
  {
    files: ["test/**/*.js", "bench.js", "eslint.config.js"],
    languageOptions: { sourceType: "commonjs", ecmaVersion: 2022, globals: { ...globals.node } },
  },
  {
    // Functions these hand to the browser run in the page.
    files: ["test/page.test.js", "bench.js"],
    languageOptions: { globals: { ...globals.browser, Tellura: "readonly" } },
  },
  {
    rules: {
      "no-unused-vars": ["error", { args: "none", caughtErrors: "none" }],
    },
  },
];
