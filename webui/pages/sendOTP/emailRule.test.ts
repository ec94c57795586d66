import { describe, expect, it } from 'vitest';
import { emailProblem } from './emailRule.ts';

describe('e-mail rule', () => {
  it.each([
    ['user@example.com', undefined],
    ['first.last@sub.example.co.id', undefined],
    ['a@b.c', undefined],
    ['', 'Please enter your email'],
    [' user@example.com', 'Please enter a valid email address'],
    ['user@example.com ', 'Please enter a valid email address'],
    ['us er@example.com', 'Please enter a valid email address'],
    ['user@example', 'Please enter a valid email address'],
    ['user.name@example', 'Please enter a valid email address'],
    ['user@@example.com', 'Please enter a valid email address'],
    ['a@b@c.com', 'Please enter a valid email address'],
    ['@example.com', 'Please enter a valid email address'],
    ['user@.com', 'Please enter a valid email address'],
    ['user@example.', 'Please enter a valid email address'],
  ])('%j', (address, want) => {
    expect(emailProblem(address)).toBe(want);
  });
});
